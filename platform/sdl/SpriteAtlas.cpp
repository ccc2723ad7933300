#include "platform/sdl/SpriteAtlas.hpp"

#include "platform/engine/SpriteFolder.hpp"
#include "platform/sdl/SvgPage.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::sdl {
namespace {

PixelSize DrawnSize(engine::Vec2 referenceSize, float scale) {
    return {std::max(1, static_cast<int>(std::lround(referenceSize.x * scale))),
            std::max(1, static_cast<int>(std::lround(referenceSize.y * scale)))};
}

} // namespace

SpriteAtlas BuildSpriteAtlas(const std::filesystem::path& root, float scale, engine::TextureId firstTexture,
                             engine::SpriteCatalog& catalog, const AtlasOptions& options) {
    const float drawScale = std::isfinite(scale) ? std::clamp(scale, 1.0f / 16.0f, 4.0f) : 1.0f;
    engine::SpriteFolder folder = engine::ReadSpriteFolder(root);
    SpriteAtlas atlas{.firstTexture = firstTexture, .pages = {}, .errors = std::move(folder.errors)};

    std::vector<PixelSize> sizes;
    sizes.reserve(folder.sprites.size());
    for (const engine::SpriteSource& source : folder.sprites) {
        sizes.push_back(DrawnSize(source.size, drawScale));
    }
    const AtlasLayout layout = PackAtlas(sizes, options);

    std::vector<std::unique_ptr<SvgPage>> pages;
    for (int page = 0; page < layout.pageCount; ++page) {
        pages.push_back(std::make_unique<SvgPage>(options.pageWidth, options.pageHeight));
    }
    const auto pageWidth = static_cast<float>(options.pageWidth);
    const auto pageHeight = static_cast<float>(options.pageHeight);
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

} // namespace platform::sdl
