#pragma once

#include "platform/engine/SpriteCatalog.hpp"
#include "platform/sdl/AtlasPacker.hpp"
#include "platform/sdl/DrawTarget.hpp"
#include "platform/sdl/Pixels.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace platform::sdl {

// The art of a sprite folder rasterized into atlas pages.
struct SpriteAtlas {
    // Page i is the texture firstTexture + i of the catalogue entries.
    engine::TextureId firstTexture = 1;
    std::vector<Picture> pages;
    // One line per sprite left out, each starting with the file's path.
    std::vector<std::string> errors;
};

// Rasterizes every SVG under root (engine::ReadSpriteFolder) at `scale` device pixels per
// reference pixel (the canvas scale of the window; clamped to 1/16..4), packs the images
// into pages and puts every sprite drawn into the catalogue: its page, uv rectangle and
// native size in reference pixels, pivot at the centre. Sprites that fail keep no entry
// (an older one of the same name is removed) and name themselves in errors. Main thread only.
[[nodiscard]] SpriteAtlas BuildSpriteAtlas(const std::filesystem::path& root, float scale,
                                           engine::TextureId firstTexture, engine::SpriteCatalog& catalog,
                                           const AtlasOptions& options = {});

// Uploads every page to the target under its texture id; false when the target refused one.
bool UploadPages(const SpriteAtlas& atlas, DrawTarget& target);

} // namespace platform::sdl
