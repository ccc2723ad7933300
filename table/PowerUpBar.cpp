/*
 * Times one power-up use: Run arms the clock, Step advances it to its length, and Fill gives the
 * share left.
 */
#include "table/PowerUpBar.hpp"

#include <algorithm>

namespace table {

void PowerUpBar::Run(float elapsedSeconds, bool counted) {
    running_ = true;
    counted_ = counted;
    timer_ = std::max(elapsedSeconds, 0.0f);
}

bool PowerUpBar::Step(float deltaSeconds, float lengthSeconds) {
    if (!running_) {
        return false;
    }
    timer_ += deltaSeconds;
    // The length is tested first, so 0 never divides.
    if (lengthSeconds > 0.0f && timer_ / lengthSeconds < 1.0f) {
        return false;
    }
    running_ = false;
    timer_ = 0.0f;
    return true;
}

float PowerUpBar::Fill(float lengthSeconds) const {
    if (!running_ || lengthSeconds <= 0.0f) {
        return 0.0f;
    }
    // 2.5 s into a 10 s bar leaves 0.75.
    return std::clamp(1.0f - timer_ / lengthSeconds, 0.0f, 1.0f);
}

} // namespace table
