/*
 * Maps a fraction of progress to an eased one by a closed formula for each curve, after forcing
 * the input into 0 to 1.
 */
#include "platform/engine/Ease.hpp"

#include <algorithm>
#include <cmath>

namespace platform::engine {
namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float Overshoot = 1.70158f;

} // namespace

float Evaluate(Ease ease, float t) {
    // A NaN or infinite t counts as finished and becomes 1, even negative infinity.
    t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        // The halves meet at t = 0.5: 2 * 0.25 and -1 + 3 * 0.5 both give 0.5.
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Pi * t) - 1.0f);
    case Ease::InBack:
        // Dips below 0 early on: t = 0.5 gives about -0.088, and OutBack mirrors that with 1.088.
        return t * t * ((Overshoot + 1.0f) * t - Overshoot);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((Overshoot + 1.0f) * u + Overshoot) + 1.0f;
    }
    }
    return t;
}

} // namespace platform::engine
