#pragma once

#include "platform/engine/Math.hpp"

#include <cstdint>

namespace platform::ui {

// Where content sits in a rect: a label's text, a layout group's children.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 across (left to right) and down (top to bottom).
[[nodiscard]] constexpr engine::Vec2 AnchorFraction(TextAnchor anchor) {
    const auto index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

} // namespace platform::ui
