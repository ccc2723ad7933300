#pragma once

#include "platform/engine/Math.hpp"
#include "platform/engine/SpriteCatalog.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace platform::engine {

// One sprite file of the art folder, read and measured. Its name is the file name without
// ".svg" (animation frames are files of their own: fish_3_0.svg, fish_3_1.svg, ...).
struct SpriteSource {
    std::string name;
    std::filesystem::path path;
    std::string svg;
    // The size the art is drawn at, in reference pixels.
    Vec2 size;
};

struct SpriteFolder {
    // Sorted by path, so every run sees the same order.
    std::vector<SpriteSource> sprites;
    // One line per file left out, each starting with the file's path.
    std::vector<std::string> errors;
};

// Limits on what one folder may make the program read.
inline constexpr std::size_t MaxSpriteFiles = 20000;
inline constexpr std::size_t MaxSpriteFileBytes = 4 * 1024 * 1024;

// Every *.svg file under root, subfolders included (symbolic links to folders are not
// followed). A file that cannot be read or measured, or whose name another file already
// took, is left out with an error; a missing root is one error. Never throws.
[[nodiscard]] SpriteFolder ReadSpriteFolder(const std::filesystem::path& root);

// What headless runs need: every sprite's size in the catalogue, no textures. Returns the
// errors of ReadSpriteFolder.
[[nodiscard]] std::vector<std::string> PutSpriteSizes(const std::filesystem::path& root, SpriteCatalog& catalog);

} // namespace platform::engine
