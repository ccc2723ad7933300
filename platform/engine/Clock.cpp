/*
 * Reads the steady and system clocks, and derives the zone offset from the C library's local time
 * conversion.
 */
#include "platform/engine/Clock.hpp"

#include <ctime>

namespace platform::engine {

double SystemClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point SystemClock::WallTime() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(WallTime());
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr) {
        // When the conversion fails, local time counts as UTC.
        return std::chrono::seconds(0);
    }
    // Seconds east of UTC, so UTC+2 gives 7200.
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace platform::engine
