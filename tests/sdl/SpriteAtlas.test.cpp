/*
 * Rasterizes SVG folders into atlas pages and reads the pixels back, to check that a name in the
 * catalog leads to the right art. The atlas tests point at a folder or write one, build pages and
 * catalog from it in one call, then follow a sprite's texture id and uv rectangle to a pixel. A
 * temporary-folder fixture supplies broken, oversized and duplicated files, and one test loads
 * straight into a draw target and probes what it draws. The page tests at the end work below the
 * atlas: drawing into a rectangle, copying parts out and measuring sizes.
 */
#include "platform/sdl/SpriteAtlas.hpp"

#include "platform/engine/SpriteFolder.hpp"
#include "platform/engine/SvgSize.hpp"
#include "platform/sdl/SoftwareDrawTarget.hpp"
#include "platform/sdl/SvgPage.hpp"
#include "tests/sdl/ImageProbe.hpp"

#include <librsvg/rsvg.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include <unistd.h>

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;
using testing::Near;
using testing::Rgba;

const fs::path TestSprites = fs::path(ROZIZ_SDL_TEST_DATA_DIR) / "sprites";

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The page pixel at a point of a sprite given in 0..1 of the sprite.
Rgba SpritePixel(const SpriteAtlas& atlas, const engine::Sprite& sprite, float u, float v) {
    // Pages take consecutive texture ids from firstTexture, so the difference is the page index;
    // at() throws for an id past the last page.
    const Picture& page = atlas.pages.at(sprite.texture - atlas.firstTexture);
    // The uv rectangle is a fraction of the page, so u is scaled by the sprite's share first: u
    // 0.5 of a sprite 20 pixels wide lands 10 pixels right of its left edge.
    const float x = (sprite.uv.x + sprite.uv.width * u) * static_cast<float>(page.width);
    const float y = (sprite.uv.y + sprite.uv.height * v) * static_cast<float>(page.height);
    return PixelAt(page, static_cast<int>(x), static_cast<int>(y));
}

// Every SVG of the project rasterizes, and each that does not says which file it is.
TEST(SpriteAtlasTest, EverySvgUnderTheArtFoldersRasterizes) {
    for (const fs::path& root : {fs::path(ROZIZ_ASSETS_DIR), fs::path(ROZIZ_SDL_TEST_DATA_DIR)}) {
        if (!fs::exists(root)) {
            continue; // the art arrives with its own change
        }
        SCOPED_TRACE(root.string());
        engine::SpriteCatalog catalog;
        const SpriteAtlas atlas = BuildSpriteAtlas(root, {}, 1, catalog);
        EXPECT_TRUE(atlas.errors.empty()) << Joined(atlas.errors);
        // The folder is read a second time as the list of what must be there, so a sprite dropped
        // without an error fails too.
        const engine::SpriteFolder folder = engine::ReadSpriteFolder(root);
        for (const engine::SpriteSource& source : folder.sprites) {
            EXPECT_TRUE(catalog.Contains(source.name)) << source.path;
        }
    }
}

TEST(SpriteAtlasTest, SpritesAreFoundByNameWithTheirArtWhereTheirUvsPoint) {
    engine::SpriteCatalog catalog;
    // Different canvas and world scales make a sprite rasterized at the wrong one show in its uv
    // size, and a first id of 7 exposes ids counted from 0 or 1.
    const SpriteAtlas atlas = BuildSpriteAtlas(TestSprites, {.canvas = 0.5f, .world = 0.75f}, 7, catalog,
                                               {.pageWidth = 256, .pageHeight = 256});
    ASSERT_TRUE(atlas.errors.empty()) << Joined(atlas.errors);
    ASSERT_FALSE(atlas.pages.empty());
    EXPECT_EQ(atlas.firstTexture, 7u);

    for (const char* name : {"swatch_red", "arrow_right", "coin", "fish_test_0", "fish_test_1"}) {
        SCOPED_TRACE(name);
        const engine::Sprite* sprite = catalog.Find(name);
        // Ends the test when a name is missing, which is what lets the lines after the loop
        // dereference Find without a check.
        ASSERT_NE(sprite, nullptr);
        EXPECT_GE(sprite->texture, 7u);
        EXPECT_LT(sprite->texture, 7u + atlas.pages.size());
        EXPECT_GE(sprite->uv.x, 0.0f);
        EXPECT_LE(sprite->uv.x + sprite->uv.width, 1.0f);
        EXPECT_LE(sprite->uv.y + sprite->uv.height, 1.0f);
    }
    const engine::Sprite& swatch = *catalog.Find("swatch_red");
    EXPECT_EQ(swatch.size, (engine::Vec2{40, 20})); // reference size, whatever the scale
    // 40 reference units at the canvas scale of 0.5 are 20 pixels, or 20/256 of the page.
    EXPECT_FLOAT_EQ(swatch.uv.width * 256.0f, 20.0f);
    // A world sprite (under fish/) at the world's scale: 120 x 60 world units.
    const engine::Sprite& fish = *catalog.Find("fish_test_0");
    EXPECT_EQ(fish.size, (engine::Vec2{120, 60}));
    // 120 x 0.75 = 90 pixels wide and 60 x 0.75 = 45 high; at the canvas scale it would be 60 by
    // 30.
    EXPECT_FLOAT_EQ(fish.uv.width * 256.0f, 90.0f);
    EXPECT_FLOAT_EQ(fish.uv.height * 256.0f, 45.0f);
    EXPECT_TRUE(Near(SpritePixel(atlas, swatch, 0.5f, 0.5f), Rgba{255, 0, 0, 255}));
    const engine::Sprite& arrow = *catalog.Find("arrow_right");
    // One sample in each half, so art that is mirrored or shifted by half its width is noticed.
    EXPECT_TRUE(Near(SpritePixel(atlas, arrow, 0.25f, 0.5f), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(Near(SpritePixel(atlas, arrow, 0.75f, 0.5f), Rgba{255, 255, 0, 255}));
    // Straight alpha: the coin's anti-aliased rim keeps the stroke's colour, only alpha falls.
    const engine::Sprite& coin = *catalog.Find("coin");
    // The corner of the coin's box lies outside its round rim, so nothing may be drawn there.
    EXPECT_EQ(SpritePixel(atlas, coin, 0.01f, 0.01f)[3], 0);
    const Picture& page = atlas.pages.at(coin.texture - atlas.firstTexture);
    const int column = static_cast<int>((coin.uv.x + coin.uv.width * 0.5f) * 256.0f);
    int row = static_cast<int>(coin.uv.y * 256.0f);
    const int bottom = static_cast<int>((coin.uv.y + coin.uv.height) * 256.0f);
    // Walks down the middle column to the first pixel with any coverage, which is the top of the
    // rim. The bound keeps the walk out of whatever is packed below the coin.
    while (row < bottom && PixelAt(page, column, row)[3] == 0) {
        ++row;
    }
    const Rgba rim = PixelAt(page, column, row);
    // The check needs a partly covered pixel: at full alpha, straight and premultiplied colour are
    // the same.
    ASSERT_LT(rim[3], 255);
    // Premultiplied, a rim pixel of alpha 128 would hold about 69 for red instead of 0x8a (138).
    // The int{} makes the message print numbers, where a byte would print as a character.
    EXPECT_TRUE(Near(rim, Rgba{0x8a, 0x5a, 0x00, rim[3]}, 16)) << int{rim[0]} << " " << int{rim[1]};
}

// Gives each test an empty art root of its own, with a ui folder in it, and removes it afterwards.
// Tests that need a world folder create it themselves.
class ArtFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process reuse the same path, one after another.
        root_ = fs::temp_directory_path() / ("broken-art-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "ui");
    }
    void TearDown() override { fs::remove_all(root_); }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // an atlas is built from it. It creates no folders: the parent of `relative` must exist.
    void Write(const fs::path& relative, std::string_view text) { std::ofstream(root_ / relative) << text; }

    fs::path root_;
};

TEST_F(ArtFolderTest, ABrokenFileNamesItselfAndTheOthersStillLoad) {
    Write("ui/good.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
    Write("ui/truncated.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width=")");
    Write("ui/huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="6000" height="10"/>)");
    engine::SpriteCatalog catalog;
    // Without this entry the later check that "truncated" is missing would hold even if a failed
    // file left the catalog untouched; with it, the build has to take the old name out.
    catalog.Put("truncated", engine::Sprite{.texture = 99}); // an older load's entry

    // At a 3840-pixel view: 12000 pixels wide, more than the largest page.
    const SpriteAtlas atlas = BuildSpriteAtlas(root_, RasterScales::ForViewWidth(3840), 1, catalog);

    // One error for each bad file and none for the good one. The messages start with the path
    // relative to the root, which the searches below rely on.
    ASSERT_EQ(atlas.errors.size(), 2u) << Joined(atlas.errors);
    const std::string errors = Joined(atlas.errors);
    EXPECT_NE(errors.find("ui/truncated.svg: "), std::string::npos) << errors;
    EXPECT_NE(errors.find("ui/huge.svg: larger than an atlas page"), std::string::npos) << errors;
    EXPECT_TRUE(catalog.Contains("good"));
    EXPECT_FALSE(catalog.Contains("truncated"));
    EXPECT_FALSE(catalog.Contains("huge"));
}

// A floor of the table at the world scale of a 2560-pixel view is wider than a default page.
TEST_F(ArtFolderTest, PagesGrowToHoldTheLargestSprite) {
    fs::create_directories(root_ / "table");
    Write("table/floor.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720">)"
                             R"(<rect width="1280" height="720" fill="#1d7fa8"/></svg>)");
    Write("ui/dot.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
    engine::SpriteCatalog catalog;
    const SpriteAtlas atlas = BuildSpriteAtlas(root_, RasterScales::ForViewWidth(2560), 1, catalog);

    ASSERT_TRUE(atlas.errors.empty()) << Joined(atlas.errors);
    // The dot has to share the floor's page: growing a page must not cost the small sprites a page
    // of their own.
    ASSERT_EQ(atlas.pages.size(), 1u);
    // The floor is 1280 x 2 = 2560 pixels wide, past the default 2048, so the width goes to 4096.
    // Its 1440 rows fit in 2048, so the height stays.
    EXPECT_EQ(atlas.pages[0].width, 4096);
    EXPECT_EQ(atlas.pages[0].height, 2048);
    const engine::Sprite& floor = *catalog.Find("floor");
    EXPECT_FLOAT_EQ(floor.uv.width * 4096.0f, 2560.0f);
    EXPECT_FLOAT_EQ(floor.uv.height * 2048.0f, 1440.0f);
    // Near the far corner, because art drawn at its reference size into the larger place would
    // leave this point empty.
    EXPECT_TRUE(Near(SpritePixel(atlas, floor, 0.99f, 0.99f), Rgba{0x1d, 0x7f, 0xa8, 255}));
    // 8 x 4/3 is 10.67, and a sprite takes whole pixels.
    EXPECT_FLOAT_EQ(catalog.Find("dot")->uv.width * 4096.0f, 11.0f); // 8 reference pixels at 4/3
}

// Frames that did not move are one file's text twice: drawn and packed once, found under both
// names. The same text at another scale (a world folder) is another picture.
TEST_F(ArtFolderTest, IdenticalArtSharesOnePlace) {
    const char* still =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    const char* broken = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width=")";
    fs::create_directories(root_ / "fish");
    Write("ui/frame_0.svg", still);
    // Same size as its neighbours but blank. It also stands between the two equal frames by name,
    // so comparing a file just with the one before it would not find the pair.
    Write("ui/frame_1.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    Write("ui/frame_2.svg", still);
    Write("fish/frame_world.svg", still);
    // Two equal files that both fail: sharing the work must not swallow the second file's error or
    // leave its name in the catalog.
    Write("ui/broken_0.svg", broken);
    Write("ui/broken_1.svg", broken);
    engine::SpriteCatalog catalog;
    const SpriteAtlas atlas = BuildSpriteAtlas(root_, {}, 1, catalog);

    const std::string errors = Joined(atlas.errors);
    EXPECT_NE(errors.find("ui/broken_0.svg: "), std::string::npos) << errors;
    EXPECT_NE(errors.find("ui/broken_1.svg: "), std::string::npos) << errors;
    EXPECT_FALSE(catalog.Contains("broken_0"));
    EXPECT_FALSE(catalog.Contains("broken_1"));
    const engine::Sprite* first = catalog.Find("frame_0");
    const engine::Sprite* again = catalog.Find("frame_2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->texture, first->texture);
    EXPECT_EQ(again->uv, first->uv);
    EXPECT_EQ(again->size, first->size);
    // Equal size is not enough to share a place; the text has to match.
    EXPECT_NE(catalog.Find("frame_1")->uv, first->uv);
    const engine::Sprite& world = *catalog.Find("frame_world");
    EXPECT_NE(world.uv, first->uv);
    // A rect without a fill is black in SVG, so opaque black shows that the shared place really
    // holds the drawing.
    EXPECT_TRUE(Near(SpritePixel(atlas, *again, 0.5f, 0.5f), Rgba{0, 0, 0, 255}));
    EXPECT_TRUE(Near(SpritePixel(atlas, world, 0.5f, 0.5f), Rgba{0, 0, 0, 255}));
}

// Loading straight into a target draws one page after another into the same picture: what
// the first page held must not show through the gaps of the second.
TEST_F(ArtFolderTest, LoadedPagesShowOnlyTheirOwnSprites) {
    // Neither fits beside or below the other on one default page of 2048 x 2048.
    Write("ui/red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1500" height="1500">)"
                        R"(<rect width="1500" height="1500" fill="#ff0000"/></svg>)");
    Write("ui/spot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1500" height="1000">)"
                         R"(<rect x="700" y="450" width="100" height="100" fill="#00ff00"/></svg>)");
    SoftwareDrawTarget target(2048, 2048);
    engine::SpriteCatalog catalog;
    // At a view width of 1920 the canvas scale is 1, so the coordinates probed below are the SVG's
    // own.
    const std::vector<std::string> errors = LoadSpriteArt(root_, 1920, target, catalog);

    ASSERT_TRUE(errors.empty()) << Joined(errors);
    const engine::Sprite& red = *catalog.Find("red");
    const engine::Sprite& spot = *catalog.Find("spot");
    // On one shared page the test would prove nothing about what is left over from an earlier
    // page.
    ASSERT_NE(red.texture, spot.texture);
    // Draws the sprite's whole page one to one over the canvas, so a canvas pixel is a page pixel,
    // and reads the point x, y from the sprite's corner. Transparent places show the black behind.
    const auto pageAt = [&target](const engine::Sprite& sprite, float x, float y) {
        // The canvas still holds the page of the previous probe, which would show through the
        // transparent parts of this one.
        target.Clear({0, 0, 0, 255});
        target.AddQuad(sprite.texture, {engine::Vec2{0, 0}, {2048, 0}, {2048, 2048}, {0, 2048}},
                       {engine::Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {255, 255, 255, 255});
        return PixelAt(target.Canvas(), static_cast<int>(sprite.uv.x * 2048.0f + x),
                       static_cast<int>(sprite.uv.y * 2048.0f + y));
    };
    EXPECT_TRUE(Near(pageAt(red, 750, 1200), Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(Near(pageAt(spot, 750, 500), Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(Near(pageAt(spot, 100, 100), Rgba{0, 0, 0, 255}));
    // 1200 is below the spot's 1000 rows, so no sprite's own drawing covers this point; it is
    // black only if the picture was emptied between pages.
    EXPECT_TRUE(Near(pageAt(spot, 750, 1200), Rgba{0, 0, 0, 255})); // below the spot: where red was
}

TEST(SvgPageTest, CopyIntoTakesThePartAskedForClippedToBothImages) {
    SvgPage page(20, 10);
    ASSERT_EQ(page.Draw(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                        R"(<rect width="10" height="10" fill="#ff8000"/>)"
                        R"(<rect x="10" width="10" height="10" fill="#0000ff" fill-opacity="0.5"/></svg>)",
                        0, 0, 20, 10),
              std::nullopt);
    // The reference for the copies below, which must match it exactly, pixel by pixel.
    const Picture whole = page.ToImage();
    EXPECT_TRUE(Near(PixelAt(whole, 5, 5), Rgba{255, 128, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(whole, 15, 5), Rgba{0, 0, 255, 128})); // straight: full blue, half alpha

    struct Case {
        const char* name;
        PixelRect from;
        PixelPoint corner;
    };
    // Worked sizes: the second case asks for 10 x 10 from (16, 6), but the page has just 4 x 4
    // left there; the third fits 8 x 5 of the page into the picture; the last loses 5 columns and
    // 2 rows, so the picture's first pixel is page pixel (5, 2).
    const Case cases[] = {
        {"inside", {8, 2, 6, 4}, {1, 1}},
        {"past the page's edge", {16, 6, 10, 10}, {0, 0}},
        {"past the picture's edge", {0, 0, 20, 10}, {4, 3}},
        {"before the picture's corner", {0, 0, 20, 10}, {-5, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture to = BlankPicture(12, 8);
        page.CopyInto(c.from, to, c.corner);
        for (int y = 0; y < to.height; ++y) {
            for (int x = 0; x < to.width; ++x) {
                // Goes backwards from a picture pixel to the page pixel that belongs there: in the
                // first case (1, 1) comes from (8, 2).
                const int px = x - c.corner.x + c.from.x;
                const int py = y - c.corner.y + c.from.y;
                // Tests the rectangle asked for, not the page's bounds: in the second case it
                // holds for px 25 of a page 20 wide, and PixelAt's answer there is the expected
                // value.
                const bool taken =
                    px >= c.from.x && px < c.from.x + c.from.width && py >= c.from.y && py < c.from.y + c.from.height;
                const Rgba expected = taken ? PixelAt(whole, px, py) : Rgba{0, 0, 0, 0};
                ASSERT_EQ(PixelAt(to, x, y), expected) << x << ", " << y;
            }
        }
    }
}

// The cheap size scan and librsvg agree on how big a file is, units included, at the 96
// pixels per inch SvgPage sets (librsvg's own default is 90).
TEST(SvgPageTest, ScannedSizesAreLibrsvgsSizes) {
    // At 96 per inch, 2in is 192 and 36pt is 48; 25.4mm is 96 and 1cm about 37.8. The viewBox of
    // the last must not affect its size.
    const char* cases[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60"/>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="2in" height="36pt"/>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="25.4mm" height="1cm" viewBox="0 0 5 5"/>)",
    };
    for (const char* svg : cases) {
        SCOPED_TRACE(svg);
        RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg), std::strlen(svg), nullptr);
        ASSERT_NE(handle, nullptr);
        rsvg_handle_set_dpi(handle, 96);
        double width = 0, height = 0;
        ASSERT_TRUE(rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height));
        g_object_unref(handle);
        const auto scanned = engine::ReadSvgSize(svg);
        ASSERT_TRUE(scanned.size.has_value());
        EXPECT_NEAR(scanned.size->x, width, 1e-3);
        EXPECT_NEAR(scanned.size->y, height, 1e-3);
    }
}

TEST(SvgPageTest, ArtStaysInsideItsRectangle) {
    // A circle drawn far past its viewBox must not spill into the neighbour's place.
    const char* spilling = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" overflow="visible">
        <circle cx="5" cy="5" r="40" fill="#00ff00"/></svg>)";
    // Placed at (2, 2), the circle's centre is at (7, 7) and its radius of 40 would cover the
    // whole page if it were not clipped.
    SvgPage page(40, 20);
    ASSERT_EQ(page.Draw(spilling, 2, 2, 10, 10), std::nullopt);
    const Picture image = page.ToImage();
    EXPECT_TRUE(Near(PixelAt(image, 6, 6), Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(image, 1, 1)[3], 0);
    // The rectangle ends before column 12, so this pixel is where a neighbour could be.
    EXPECT_EQ(PixelAt(image, 13, 6)[3], 0);
    // Text that does not parse gives an error message back instead of an exception.
    EXPECT_TRUE(page.Draw("<svg", 20, 2, 10, 10).has_value());
}

} // namespace
} // namespace platform::sdl
