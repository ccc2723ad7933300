/*
 * Turns successive presentation times into the last frame's duration and a running average of
 * them.
 */
#include "platform/sdl/FrameTimeCounter.hpp"

namespace platform::sdl {

void FrameTimeCounter::Tick(Clock::time_point presented) {
    // A time earlier than the previous one gives no duration, but still becomes the new starting
    // point.
    if (previous_ && presented >= *previous_) {
        lastMs_ = std::chrono::duration<float, std::milli>(presented - *previous_).count();
        constexpr float Weight = 0.1f;
        // Zero means no average yet, so the first duration seeds it. After that, 16 ms followed by
        // a 26 ms frame gives 16 + 0.1 * 10 = 17 ms.
        smoothedMs_ = smoothedMs_ == 0.0f ? lastMs_ : smoothedMs_ + Weight * (lastMs_ - smoothedMs_);
    }
    previous_ = presented;
}

} // namespace platform::sdl
