#include "platform/sdl/DrawTarget.hpp"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

std::uint8_t ToByte(float channel) {
    return std::isfinite(channel) ? static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f))
                                  : 0;
}

} // namespace

Rgba8 ToRgba8(engine::Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

} // namespace platform::sdl
