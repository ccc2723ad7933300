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

// Device pixels per unit of the art, by the kind of sprite: canvas sprites are sized in
// reference pixels of the 1920-wide canvas, world sprites (the files under a folder named
// `fish` or `table`) in units of the table's 1280-wide view. Each is clamped to 1/16..4.
struct RasterScales {
    float canvas = 1.0f;
    float world = 1.5f;

    // The scales a view `width` pixels wide draws both kinds at, pixel for pixel (every canvas
    // matches width, and the world view fills it).
    [[nodiscard]] static RasterScales ForViewWidth(int width);
};

// Rasterizes every SVG under root (engine::ReadSpriteFolder) at its kind's scale, packs the
// images into pages and puts every sprite drawn into the catalogue: its page, uv rectangle
// and native size in its own units, pivot at the centre. Pages are the options' size, grown
// (in powers of two, up to 8192) where a sprite is larger. Sprites that fail keep no entry (an
// older one of the same name is removed) and name themselves in errors. Main thread only.
[[nodiscard]] SpriteAtlas BuildSpriteAtlas(const std::filesystem::path& root, const RasterScales& scales,
                                           engine::TextureId firstTexture, engine::SpriteCatalog& catalog,
                                           const AtlasOptions& options = {});

// Uploads every page to the target under its texture id; false when the target refused one.
bool UploadPages(const SpriteAtlas& atlas, DrawTarget& target);

// The art under root rasterized for a view `viewWidth` pixels wide (RasterScales::ForViewWidth)
// from texture 1 on, uploaded to the target, every sprite in the catalogue. Returns what went
// wrong, one line each (files left out, pages refused); the art that loaded is usable.
std::vector<std::string> LoadSpriteArt(const std::filesystem::path& root, int viewWidth, DrawTarget& target,
                                       engine::SpriteCatalog& catalog);

} // namespace platform::sdl
