#pragma once

#include <chrono>

namespace platform::engine {

// Where the frame loop and the screens read time from: a monotonic clock for frame lengths,
// the wall clock, and the local time zone's offset. Backends hand one to the engine; tests use
// ManualClock. Main thread only.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since an arbitrary start; never goes back.
    [[nodiscard]] virtual double MonotonicSeconds() const = 0;
    [[nodiscard]] virtual std::chrono::system_clock::time_point WallTime() const = 0;
    // Local time minus UTC at the current wall time.
    [[nodiscard]] virtual std::chrono::seconds UtcOffset() const = 0;
};

// The machine's clocks.
class SystemClock final : public Clock {
public:
    [[nodiscard]] double MonotonicSeconds() const override;
    [[nodiscard]] std::chrono::system_clock::time_point WallTime() const override;
    [[nodiscard]] std::chrono::seconds UtcOffset() const override;
};

} // namespace platform::engine
