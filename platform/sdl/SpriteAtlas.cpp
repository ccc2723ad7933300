#include "platform/sdl/SpriteAtlas.hpp"

#include "platform/engine/SpriteFolder.hpp"
#include "platform/sdl/SvgPage.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 2> WorldFolders{"fish", "table"};
constexpr int LargestPage = 8192;

float Clamped(float scale) { return std::isfinite(scale) ? std::clamp(scale, 1.0f / 16.0f, 4.0f) : 1.0f; }

bool InWorldFolder(const fs::path& root, const fs::path& file) {
    const fs::path folders = file.lexically_relative(root).parent_path();
    return std::any_of(folders.begin(), folders.end(), [](const fs::path& folder) {
        return std::find(WorldFolders.begin(), WorldFolders.end(), folder.string()) != WorldFolders.end();
    });
}

PixelSize DrawnSize(engine::Vec2 nativeSize, float scale) {
    return {std::max(1, static_cast<int>(std::lround(nativeSize.x * scale))),
            std::max(1, static_cast<int>(std::lround(nativeSize.y * scale)))};
}

// The smallest power of two from `side` up that holds `needed` inside the padding, at most
// LargestPage (a sprite larger than that stays larger than a page).
int GrownSide(int side, int needed, int padding) {
    side = std::max(side, 1);
    while (side < LargestPage && side - 2 * padding < needed) {
        side *= 2;
    }
    return side;
}

} // namespace

RasterScales RasterScales::ForViewWidth(int width) {
    const auto pixels = static_cast<float>(std::max(1, width));
    return {.canvas = pixels / 1920.0f, .world = pixels / 1280.0f};
}

SpriteAtlas BuildSpriteAtlas(const fs::path& root, const RasterScales& scales, engine::TextureId firstTexture,
                             engine::SpriteCatalog& catalog, const AtlasOptions& options) {
    engine::SpriteFolder folder = engine::ReadSpriteFolder(root);
    SpriteAtlas atlas{.firstTexture = firstTexture, .pages = {}, .errors = std::move(folder.errors)};

    std::vector<PixelSize> sizes;
    sizes.reserve(folder.sprites.size());
    AtlasOptions pageOptions = options;
    for (const engine::SpriteSource& source : folder.sprites) {
        const float scale = Clamped(InWorldFolder(root, source.path) ? scales.world : scales.canvas);
        sizes.push_back(DrawnSize(source.size, scale));
        pageOptions.pageWidth = GrownSide(pageOptions.pageWidth, sizes.back().width, options.padding);
        pageOptions.pageHeight = GrownSide(pageOptions.pageHeight, sizes.back().height, options.padding);
    }
    const AtlasLayout layout = PackAtlas(sizes, pageOptions);

    std::vector<std::unique_ptr<SvgPage>> pages;
    for (int page = 0; page < layout.pageCount; ++page) {
        pages.push_back(std::make_unique<SvgPage>(pageOptions.pageWidth, pageOptions.pageHeight));
    }
    const auto pageWidth = static_cast<float>(pageOptions.pageWidth);
    const auto pageHeight = static_cast<float>(pageOptions.pageHeight);
    for (std::size_t i = 0; i < folder.sprites.size(); ++i) {
        const engine::SpriteSource& source = folder.sprites[i];
        catalog.Remove(source.name);
        const auto& slot = layout.slots[i];
        if (!slot) {
            atlas.errors.push_back(source.path.string() + ": larger than an atlas page at this scale");
            continue;
        }
        const PixelSize size = sizes[i];
        if (auto error = pages[static_cast<std::size_t>(slot->page)]->Draw(source.svg, slot->corner.x, slot->corner.y,
                                                                           size.width, size.height)) {
            atlas.errors.push_back(source.path.string() + ": " + *error);
            continue;
        }
        catalog.Put(source.name, engine::Sprite{.texture = firstTexture + static_cast<engine::TextureId>(slot->page),
                                                .uv = {static_cast<float>(slot->corner.x) / pageWidth,
                                                       static_cast<float>(slot->corner.y) / pageHeight,
                                                       static_cast<float>(size.width) / pageWidth,
                                                       static_cast<float>(size.height) / pageHeight},
                                                .size = source.size});
    }
    for (const auto& page : pages) {
        atlas.pages.push_back(page->ToImage());
    }
    return atlas;
}

bool UploadPages(const SpriteAtlas& atlas, DrawTarget& target) {
    bool all = true;
    for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
        all = target.PutTexture(atlas.firstTexture + static_cast<engine::TextureId>(page), atlas.pages[page]) && all;
    }
    return all;
}

std::vector<std::string> LoadSpriteArt(const fs::path& root, int viewWidth, DrawTarget& target,
                                       engine::SpriteCatalog& catalog) {
    SpriteAtlas atlas = BuildSpriteAtlas(root, RasterScales::ForViewWidth(viewWidth), 1, catalog);
    if (!UploadPages(atlas, target)) {
        atlas.errors.push_back(root.string() + ": the renderer refused an atlas page");
    }
    return std::move(atlas.errors);
}

} // namespace platform::sdl
