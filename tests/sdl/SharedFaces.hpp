#pragma once

#include "platform/sdl/TextFaces.hpp"

#include <gtest/gtest.h>

namespace platform::sdl::testing {

// The text face, opened once for the whole test binary (fontconfig and SDL_ttf start-up is
// the slow part of these tests).
inline TextFaces& SharedFaces() {
    static const std::unique_ptr<TextFaces> faces = TextFaces::Load();
    if (!faces) {
        ADD_FAILURE() << "no text face: run scripts/setup (fonts-dejavu-core)";
        std::abort();
    }
    return *faces;
}

} // namespace platform::sdl::testing
