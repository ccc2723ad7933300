#pragma once

#include "platform/engine/Math.hpp"

#include <algorithm>
#include <array>

// Small value helpers the widgets share: corners of rectangles, bounds of mapped rectangles,
// blends of numbers and colours.
namespace platform::ui {

using engine::Affine2;
using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// Corners in the order the draw list wants them for an upright picture: top left, top right,
// bottom right, bottom left (y up in local space, so "top" is the larger y).
[[nodiscard]] inline std::array<Vec2, 4> TopDownCorners(const Rect& r) {
    return {Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}, Vec2{r.x + r.width, r.y},
            Vec2{r.x, r.y}};
}

// The axis-aligned box around a rectangle mapped by map.
[[nodiscard]] inline Rect MappedBounds(const Affine2& map, const Rect& r) {
    const auto corners = TopDownCorners(r);
    Vec2 low = map.Apply(corners[0]);
    Vec2 high = low;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec2 p = map.Apply(corners[i]);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

[[nodiscard]] constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
[[nodiscard]] constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
[[nodiscard]] constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
[[nodiscard]] constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value; }

[[nodiscard]] inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

} // namespace platform::ui
