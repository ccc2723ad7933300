#include "platform/sdl/SpriteAtlas.hpp"

#include "platform/engine/SpriteFolder.hpp"
#include "platform/sdl/SvgPage.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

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

// For every sprite, the first one of the folder with the same document at the same size
// (itself for most): animation frames that did not move are drawn and packed once.
std::vector<std::size_t> FirstOfSame(const std::vector<engine::SpriteSource>& sprites,
                                     const std::vector<PixelSize>& sizes) {
    std::vector<std::size_t> first(sprites.size());
    std::unordered_map<std::string_view, std::vector<std::size_t>> byDocument;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        first[i] = i;
        std::vector<std::size_t>& same = byDocument[sprites[i].svg];
        const auto match = std::find_if(same.begin(), same.end(), [&](std::size_t j) {
            return sizes[j].width == sizes[i].width && sizes[j].height == sizes[i].height;
        });
        if (match != same.end()) {
            first[i] = *match;
        } else {
            same.push_back(i);
        }
    }
    return first;
}

// Zeroes the areas of the picture, each clipped to it.
void ClearAreas(Picture& picture, const std::vector<PixelRect>& areas) {
    for (const PixelRect& area : areas) {
        const int x0 = std::max(0, area.x);
        const int x1 = std::min(picture.width, area.x + area.width);
        for (int row = std::max(0, area.y); row < std::min(picture.height, area.y + area.height) && x0 < x1; ++row) {
            const auto begin =
                picture.rgba.begin() + (static_cast<std::ptrdiff_t>(row) * picture.width + x0) * std::ptrdiff_t{4};
            std::fill_n(begin, static_cast<std::ptrdiff_t>(x1 - x0) * 4, std::uint8_t{0});
        }
    }
}

// Rasterizes the art under root page by page: every page's sprites are drawn into `page`
// (reused from one page to the next unless `take` moved it away, the sprites of the one
// before cleared), then the page is handed to take(index, page), which must not draw into
// it. Errors go to `errors` in the folder's order.
void RasterizePages(const fs::path& root, const RasterScales& scales, engine::TextureId firstTexture,
                    engine::SpriteCatalog& catalog, const AtlasOptions& options, std::vector<std::string>& errors,
                    const std::function<void(int, Picture&)>& take) {
    engine::SpriteFolder folder = engine::ReadSpriteFolder(root);
    errors = std::move(folder.errors);

    std::vector<PixelSize> sizes;
    sizes.reserve(folder.sprites.size());
    AtlasOptions pageOptions = options;
    for (const engine::SpriteSource& source : folder.sprites) {
        const float scale = Clamped(InWorldFolder(root, source.path) ? scales.world : scales.canvas);
        sizes.push_back(DrawnSize(source.size, scale));
        pageOptions.pageWidth = GrownSide(pageOptions.pageWidth, sizes.back().width, options.padding);
        pageOptions.pageHeight = GrownSide(pageOptions.pageHeight, sizes.back().height, options.padding);
    }
    const std::vector<std::size_t> original = FirstOfSame(folder.sprites, sizes);
    std::vector<PixelSize> packed = sizes;
    for (std::size_t i = 0; i < packed.size(); ++i) {
        if (original[i] != i) {
            packed[i] = {}; // shares the original's place
        }
    }
    const AtlasLayout layout = PackAtlas(packed, pageOptions);

    std::vector<std::vector<std::size_t>> spritesOfPage(static_cast<std::size_t>(layout.pageCount));
    std::vector<std::optional<std::string>> failures(folder.sprites.size());
    // One cairo image as large as the largest sprite, drawn into again for every sprite and
    // copied out into its page: what is rasterized is the sprites, never the gaps between them.
    PixelSize largest{1, 1};
    for (std::size_t i = 0; i < folder.sprites.size(); ++i) {
        catalog.Remove(folder.sprites[i].name);
        if (original[i] != i) {
            continue;
        }
        if (const auto& slot = layout.slots[i]) {
            spritesOfPage[static_cast<std::size_t>(slot->page)].push_back(i);
            largest = {std::max(largest.width, sizes[i].width), std::max(largest.height, sizes[i].height)};
        } else {
            failures[i] = "larger than an atlas page at this scale";
        }
    }
    SvgPage scratch(largest.width, largest.height);
    const auto pageWidth = static_cast<float>(pageOptions.pageWidth);
    const auto pageHeight = static_cast<float>(pageOptions.pageHeight);
    Picture page;
    std::vector<PixelRect> drawn; // on the page, by the page before
    for (int index = 0; index < layout.pageCount; ++index) {
        if (page.width == pageOptions.pageWidth && page.height == pageOptions.pageHeight && WellFormed(page)) {
            ClearAreas(page, drawn);
        } else {
            page = BlankPicture(pageOptions.pageWidth, pageOptions.pageHeight);
        }
        drawn.clear();
        const auto texture = firstTexture + static_cast<engine::TextureId>(index);
        for (const std::size_t i : spritesOfPage[static_cast<std::size_t>(index)]) {
            const engine::SpriteSource& source = folder.sprites[i];
            const PixelPoint corner = layout.slots[i]->corner;
            const PixelSize size = sizes[i];
            if ((failures[i] = scratch.Draw(source.svg, 0, 0, size.width, size.height))) {
                continue;
            }
            scratch.CopyInto({0, 0, size.width, size.height}, page, corner);
            drawn.push_back({corner.x, corner.y, size.width, size.height});
            catalog.Put(source.name, engine::Sprite{.texture = texture,
                                                    .uv = {static_cast<float>(corner.x) / pageWidth,
                                                           static_cast<float>(corner.y) / pageHeight,
                                                           static_cast<float>(size.width) / pageWidth,
                                                           static_cast<float>(size.height) / pageHeight},
                                                    .size = source.size});
        }
        take(index, page);
    }
    for (std::size_t i = 0; i < failures.size(); ++i) {
        if (original[i] != i) {
            failures[i] = failures[original[i]];
            if (const engine::Sprite* shared = failures[i] ? nullptr : catalog.Find(folder.sprites[original[i]].name)) {
                catalog.Put(folder.sprites[i].name, *shared);
            }
        }
        if (failures[i]) {
            errors.push_back(folder.sprites[i].path.string() + ": " + *failures[i]);
        }
    }
}

} // namespace

RasterScales RasterScales::ForViewWidth(int width) {
    const auto pixels = static_cast<float>(std::max(1, width));
    return {.canvas = pixels / 1920.0f, .world = pixels / 1280.0f};
}

SpriteAtlas BuildSpriteAtlas(const fs::path& root, const RasterScales& scales, engine::TextureId firstTexture,
                             engine::SpriteCatalog& catalog, const AtlasOptions& options) {
    SpriteAtlas atlas{.firstTexture = firstTexture, .pages = {}, .errors = {}};
    RasterizePages(root, scales, firstTexture, catalog, options, atlas.errors,
                   [&atlas](int, Picture& page) { atlas.pages.push_back(std::move(page)); });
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
    // Each page goes to the target as soon as it is drawn, and the next one is drawn into the
    // same memory: the art costs one page of pictures besides the target's textures.
    constexpr engine::TextureId FirstTexture = 1;
    std::vector<std::string> errors;
    bool refused = false;
    RasterizePages(
        root, RasterScales::ForViewWidth(viewWidth), FirstTexture, catalog, {}, errors, [&](int index, Picture& page) {
            refused = !target.PutTexture(FirstTexture + static_cast<engine::TextureId>(index), page) || refused;
        });
    if (refused) {
        errors.push_back(root.string() + ": the renderer refused an atlas page");
    }
    return errors;
}

} // namespace platform::sdl
