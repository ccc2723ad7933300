// A lively sea drawn with the real art into a picture kept in the build folder: fish of many
// kinds swimming and turning, bullets from four seats, nets, a death flight with its coins and
// value, a hit flash and a locked fish.
#include "tests/tableviews/SeaTable.hpp"

#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/sdl/TextFaces.hpp"
#include "table/views/ScreenTest.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>

namespace tableviews {
namespace {

using RozIz::Libs::Config;

using Rgba = std::array<std::uint8_t, 4>;

// Rows follow each other with four bytes a pixel, so in a picture 1920 wide the pixel (2, 1)
// starts at (1920 + 2) * 4 = 7688. The coordinates must lie inside the picture.
Rgba PixelAt(const platform::sdl::Picture& picture, int x, int y) {
    const auto at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

TEST(SeaScreenshot, ALivelyTable) {
    const auto faces = platform::sdl::TextFaces::Load();
    ASSERT_NE(faces, nullptr) << "no text face: run scripts/setup";
    platform::sdl::OffscreenRenderer renderer(1920, 1080, *faces);
    platform::sdl::SpriteAtlas atlas;
    // The art callback fills the atlas by reference, so the atlas is declared before the sea and
    // its pages can be uploaded only once the sea has been built.
    SeaTable sea({.fish = 24, .seed = 11, .art = [&](platform::engine::SpriteCatalog& catalog) {
                      atlas =
                          platform::sdl::BuildSpriteAtlas(std::string(ROZIZ_ASSETS_DIR) + "/sprites",
                                                          platform::sdl::RasterScales::ForViewWidth(1920), 1, catalog);
                  }});
    ASSERT_TRUE(platform::sdl::UploadPages(atlas, renderer.Target()));
    // A sea of many kinds.
    for (std::size_t i = 0; i < sea.world->allObjects.size(); ++i) {
        // Kinds 0 to 18 repeat over the fish, with 13 in place of 12, the golden frog. Fish 12
        // becomes kind 13 and fish 19 starts again at kind 0.
        sea.Object(i).Type = static_cast<Config::FishType>(i % 19 == 12 ? 13 : i % 19);
    }
    sea.Enter("me", 0, "Me");
    sea.Enter("p1", 1, "Đức");
    sea.Enter("p2", 2, "Hương");
    sea.Enter("p3", 3, "Bé Cá");
    sea.Advance(2.0);

    const std::array<const char*, 4> shooters{"me", "p1", "p2", "p3"};
    for (int volley = 0; volley < 6; ++volley) {
        for (std::size_t seat = 0; seat < shooters.size(); ++seat) {
            // Each seat aims a quarter turn, in radians, further round than the one before, and
            // each volley turns all four by 0.35 more.
            const float aim = 0.6f + 0.35f * static_cast<float>(volley) + 1.5708f * static_cast<float>(seat);
            // The bullet type runs through 1 to 4, shifted by one from seat to seat, so every
            // volley shows all four.
            sea.world->Shoot(shooters[seat], aim, static_cast<Config::BulletType>(1 + (volley + seat) % 4), -1, false,
                             false);
        }
        sea.Advance(0.08);
    }
    auto& effects = sea.views().effects();
    effects.ShowGrid({-150, 120}, 2);
    effects.ShowGrid({260, -40}, 4);
    sea.Kill(sea.Object(3).ID, "p2", 12500);
    sea.Kill(sea.Object(8).ID, "me", 830);
    sea.host->snip = true;
    sea.Frames(1);
    std::size_t target = 0;
    // The size is tested first, so no fish past the end is read. If none fits, the assertion after
    // the loop stops the test.
    while (target < sea.world->allObjects.size() &&
           (sea.Object(target).Health <= 0 ||
            !table::views::InsideScreen(sea.Object(target).Pos.X * 0.9f, sea.Object(target).Pos.Y * 0.9f))) {
        ++target;
    }
    ASSERT_LT(target, sea.world->allObjects.size());
    const auto& locked = sea.ViewOf(sea.Object(target));
    sea.driver.PressAt(SeaTable::Drawn(locked.gameObject()));
    sea.ViewOf(sea.Object(6)).Hit();
    // Short enough to catch the two nets before their animation ends.
    sea.Advance(0.35);

    renderer.Render(sea.driver.Frame());
    ASSERT_EQ(renderer.SavePng(std::string(TABLEVIEWS_SCREENSHOTS) + "/sea.png"), std::nullopt);
    const auto& image = renderer.Image();
    // Fish are drawn over the floor: the picture has many colours, not a few flat boxes.
    std::set<std::uint32_t> colours;
    // Every sixth pixel both ways gives 320 * 180 = 57600 samples of the full picture.
    for (int y = 0; y < image.height; y += 6) {
        for (int x = 0; x < image.width; x += 6) {
            const Rgba p = PixelAt(image, x, y);
            // Five bits a channel are kept, so shades closer than 8 steps mostly fall together and
            // slight gradients add few colours.
            colours.insert((std::uint32_t{p[0]} >> 3 << 10) | (std::uint32_t{p[1]} >> 3 << 5) | (p[2] >> 3));
        }
    }
    EXPECT_GT(colours.size(), 1500U);
    // Shows that the press hit the chosen fish and not one drawn over it, and that the lock held
    // up to the picture.
    EXPECT_EQ(sea.views().lock.targetId, sea.Object(target).ID);
}

} // namespace
} // namespace tableviews
