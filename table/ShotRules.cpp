/*
 * Turns positions, delays, angles and weights into plain results, keeping no state between calls.
 */
#include "table/ShotRules.hpp"

#include "world/Numeric.hpp"

#include <cmath>

namespace table {

float AimDegrees(platform::engine::Vec2 gun, platform::engine::Vec2 aim) {
    // The result lies between -180 and 180, and an aim point straight above the gun gives 90
    // without a division by zero.
    return std::atan2(aim.y - gun.y, aim.x - gun.x) * DegreesPerRadian;
}

// The division is done on integers before the cast, which drops the fraction.
float EchoWaitSeconds(std::int64_t delayMs) { return delayMs > 0 ? static_cast<float>(delayMs / 1000) : 0.0f; }

bool checkOutOfScreen(float degrees, int seat) {
    switch (seat) {
    case 0:
        return !(degrees > 105.0f);
    case 1:
        return !(degrees < 76.0f);
    case 2:
        return !(degrees > -76.0f);
    case 3:
        return !(degrees < -130.0f);
    default:
        return true;
    }
}

std::int64_t GoldenFrogMoney(float r, std::int64_t bulletValue, std::span<const float> winRates,
                             std::span<const float> winMultiples) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < winRates.size(); ++i) {
        // With weights 20, 30, 50 and r = 35, the sums run 20, 50, so entry 1 is chosen; its
        // multiple 2.5 and a bullet of 100 give 250.
        sum += winRates[i];
        if (sum >= r) {
            if (i >= winMultiples.size()) {
                return 0;
            }
            return RozIz::Libs::numeric::TruncateSaturating<std::int64_t>(winMultiples[i] *
                                                                           static_cast<float>(bulletValue));
        }
    }
    return 0;
}

} // namespace table
