/*
 * Keeps the countdown between shots and the length of the current press.
 */
#include "table/FireClock.hpp"

#include <cmath>

namespace table {

void FireClock::SetRate(float shotsPerSecond) {
    // The negated test also refuses NaN, and the second one a rate so small that its period
    // overflows.
    if (!(shotsPerSecond > 0.0f) || !std::isfinite(1.0f / shotsPerSecond)) {
        return;
    }
    period_ = 1.0f / shotsPerSecond;
    countdown_ = period_;
}

void FireClock::ManualShot(float frameSeconds) {
    Fired();
    pressTime_ += frameSeconds;
}

void FireClock::EndFrame(bool held, float frameSeconds) {
    if (!held) {
        pressTime_ = 0.0f;
    }
    countdown_ -= frameSeconds;
}

} // namespace table
