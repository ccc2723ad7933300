#pragma once

#include <filesystem>
#include <optional>

namespace platform::sdl {

struct FontFiles {
    std::filesystem::path regular;
    // Empty when the family has no bold face of its own: bold is then synthesized.
    std::filesystem::path bold;
};

// Asks fontconfig for the text face: the first of DejaVu Sans and Noto Sans that is
// installed and covers Vietnamese letters and the card suits. nullopt when neither is.
// Uses a fontconfig configuration of its own, released before returning.
[[nodiscard]] std::optional<FontFiles> FindFontFiles();

} // namespace platform::sdl
