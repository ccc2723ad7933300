#pragma once

#include "platform/sdl/Pixels.hpp"

namespace platform::sdl {

// The shapes of screen the layouts are made for: 16:9 (the 1920x1080 reference canvas) up to
// the long phones' 19.5:9, 18:9 between.
struct AspectRange {
    float narrowest = 16.0f / 9.0f;
    float widest = 19.5f / 9.0f;
};

// The part of a drawable area the game draws into: all of it when its shape lies within the
// range, else the largest centred rectangle of the nearest shape in the range, with black
// bars on the remaining sides (above and below a 4:3 window, left and right of a 21:9 one).
// Empty for an empty area.
[[nodiscard]] PixelRect LetterboxView(int drawableWidth, int drawableHeight, AspectRange range = {});

} // namespace platform::sdl
