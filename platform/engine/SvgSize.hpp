#pragma once

#include "platform/engine/Math.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platform::engine {

// The size an SVG file is drawn at, read from its root element alone so that headless runs
// know every sprite's size without rasterizing anything: width and height (unitless, px,
// pt, pc, in, cm or mm at 96 per inch), else the viewBox's, else one of them with the
// viewBox's aspect ratio. Fails with a reason on anything else (no root svg element,
// percentages, a zero, negative or absurd size).
struct SvgSizeResult {
    std::optional<Vec2> size;
    std::string error;
};

[[nodiscard]] SvgSizeResult ReadSvgSize(std::string_view svgText);

// Sides larger than this are refused: no sprite is, and a rasterizer must not be asked for one.
inline constexpr float MaxSvgSide = 8192.0f;

} // namespace platform::engine
