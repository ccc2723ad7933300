/*
 * Answers the current time and the zone offset from the installed source, and each one separately
 * from the system when its function is empty.
 */
#include "shell/session/LocalTime.hpp"

#include <chrono>
#include <ctime>
#include <utility>

namespace shell::session {
namespace {

LocalTime::Source& Installed() {
    static LocalTime::Source source;
    return source;
}

[[nodiscard]] std::int64_t SystemOffsetSeconds(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // An instant the C library can't convert is treated as having offset 0, that is, as UTC.
    if (localtime_r(&time, &local) == nullptr) {
        return 0;
    }
    return local.tm_gmtoff;
}

} // namespace

std::int64_t LocalTime::NowUnixMs() {
    if (const auto& now = Installed().nowUnixMs) {
        return now();
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::int64_t LocalTime::UtcOffsetSeconds(std::int64_t unixSeconds) {
    if (const auto& offset = Installed().utcOffsetSeconds) {
        return offset(unixSeconds);
    }
    return SystemOffsetSeconds(unixSeconds);
}

// Both functions are swapped together; installing a default Source brings back the system's clock
// and zone.
LocalTime::Source LocalTime::Install(Source source) { return std::exchange(Installed(), std::move(source)); }

} // namespace shell::session
