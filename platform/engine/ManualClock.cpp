/*
 * Derives wall time from the one monotonic counter plus a stored base.
 */
#include "platform/engine/ManualClock.hpp"

#include <cmath>

namespace platform::engine {

std::chrono::system_clock::time_point ManualClock::WallTime() const {
    return wallAtZero_ +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(monotonic_));
}

void ManualClock::Advance(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) {
        monotonic_ += seconds;
    }
}

void ManualClock::SetWallTime(std::chrono::system_clock::time_point wall) {
    // Stores the base for monotonic zero so that WallTime gives wall right now: at monotonic 10 s,
    // a wall of 100 s is kept as 90 s.
    wallAtZero_ = wall - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                             std::chrono::duration<double>(monotonic_));
}

} // namespace platform::engine
