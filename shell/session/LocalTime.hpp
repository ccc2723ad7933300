#pragma once

#include <cstdint>
#include <functional>

namespace shell::session {

// The device's wall clock and time zone as the date texts see them: the system's by default,
// a fixed one in tests. Main thread only.
class LocalTime {
public:
    struct Source {
        // Milliseconds since 1970-01-01 UTC.
        std::function<std::int64_t()> nowUnixMs;
        // Local time minus UTC, in seconds, at the given instant (seconds since 1970 UTC),
        // daylight saving included.
        std::function<std::int64_t(std::int64_t unixSeconds)> utcOffsetSeconds;
    };

    LocalTime() = delete;

    [[nodiscard]] static std::int64_t NowUnixMs();
    [[nodiscard]] static std::int64_t UtcOffsetSeconds(std::int64_t unixSeconds);
    // Installs a source; an empty member falls back to the system's clock or zone. Returns
    // the previous source so a caller can put it back.
    static Source Install(Source source);
};

} // namespace shell::session
