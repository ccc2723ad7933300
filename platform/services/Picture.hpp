#pragma once

#include <cstdint>
#include <vector>

namespace platform::services {

// Pixels in memory: 8-bit red, green, blue, alpha (straight, not premultiplied), rows from
// the top, no padding: rgba.size() == width * height * 4.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // What a picture that could not be decoded shows: 2 x 2 opaque white.
    [[nodiscard]] static Picture Placeholder() { return {2, 2, std::vector<std::uint8_t>(16, 0xFF)}; }

    friend bool operator==(const Picture&, const Picture&) = default;
};

} // namespace platform::services
