#pragma once

#include <cstdint>

namespace platform::engine {

// Easing curves of tweens; OutQuad is the default wherever a screen names none.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
};

// The eased fraction at t in [0, 1] (clamped): 0 at 0 and 1 at 1; the back curves overshoot
// in between (by the usual 1.70158 factor).
[[nodiscard]] float Evaluate(Ease ease, float t);

} // namespace platform::engine
