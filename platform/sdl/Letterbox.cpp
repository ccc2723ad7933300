/*
 * Compares the area's aspect ratio with the range and shortens the one side that is too long,
 * centring the result.
 */
#include "platform/sdl/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

PixelRect LetterboxView(int drawableWidth, int drawableHeight, AspectRange range) {
    if (drawableWidth <= 0 || drawableHeight <= 0) {
        return {};
    }
    const float aspect = static_cast<float>(drawableWidth) / static_cast<float>(drawableHeight);
    if (aspect < range.narrowest) {
        // 1024x768 is narrower than 16:9, so the height becomes 576 and y is 96. The min keeps
        // rounding from exceeding the area.
        const int height = std::min(drawableHeight,
                                    static_cast<int>(std::lround(static_cast<float>(drawableWidth) / range.narrowest)));
        return {0, (drawableHeight - height) / 2, drawableWidth, height};
    }
    if (aspect > range.widest) {
        // 2560x1080 is wider than 19.5:9, so the width becomes 2340 and x is 110.
        const int width =
            std::min(drawableWidth, static_cast<int>(std::lround(static_cast<float>(drawableHeight) * range.widest)));
        return {(drawableWidth - width) / 2, 0, width, drawableHeight};
    }
    return {0, 0, drawableWidth, drawableHeight};
}

} // namespace platform::sdl
