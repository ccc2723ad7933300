#pragma once

#include "platform/sdl/Pixels.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

namespace platform::sdl::testing {

// The PNG file's pixels; an empty picture, and a failure of the test, when it does not load.
inline Picture ReadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << IMG_GetError();
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        ADD_FAILURE() << SDL_GetError();
        return {};
    }
    Picture image = BlankPicture(rgba->w, rgba->h);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.rgba.data() + row * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4u);
    }
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace platform::sdl::testing
