// The table as a player sees it, drawn with the real art and fonts into a picture: four seated
// players, the head-up display, the sea, then the help popup over them. The pictures are kept in
// the build folder to look at.
#include "tests/table/TableScene.hpp"

#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/sdl/TextFaces.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace tabletest {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

Rgba PixelAt(const platform::sdl::Picture& picture, int x, int y) {
    const auto at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

TEST(TableScreenshot, FourSeatedPlayersAroundTheSea) {
    const auto faces = platform::sdl::TextFaces::Load();
    ASSERT_NE(faces, nullptr) << "no text face: run scripts/setup";
    platform::sdl::OffscreenRenderer renderer(1920, 1080, *faces);
    platform::sdl::SpriteAtlas atlas;
    TableScene scene({.room = 2, .art = [&](platform::engine::SpriteCatalog& catalog) {
                          // Canvas sprites at 1 pixel per reference pixel, the sea's at 1.5.
                          atlas = platform::sdl::BuildSpriteAtlas(std::string(ROZIZ_ASSETS_DIR) + "/sprites",
                                                                  platform::sdl::RasterScales::ForViewWidth(1920), 1,
                                                                  catalog);
                      }});
    EXPECT_TRUE(atlas.errors.empty());
    ASSERT_TRUE(platform::sdl::UploadPages(atlas, renderer.Target()));

    scene.Enter("me", 1, 1250000, "Me");
    scene.Enter("p0", 0, 98765, "Trần Văn Đức", "5");
    scene.Enter("p2", 2, 4200, "Nguyễn Thị Thanh Hương", "2");
    scene.Enter("p3", 3, 31000000, "Bé Cá", "7");
    scene.table().ChangeGun(true);
    scene.table().ChangeGun(true);
    scene.net().StartRoutine(scene.net().HideLoadingPanel());
    scene.driver.Advance(1.0);
    scene.table().Shoot(2, -60.0f);
    scene.driver.Advance(0.06);

    renderer.Render(scene.driver.Frame());
    ASSERT_EQ(renderer.SavePng(std::string(TABLE_SCREENSHOTS) + "/table.png"), std::nullopt);
    const auto& image = renderer.Image();
    // The sea fills the middle, not the clear colour.
    const Rgba sea = PixelAt(image, 960, 540);
    EXPECT_GT(int{sea[0]} + sea[1] + sea[2], 60);
    // The own seat's plate is drawn bottom left.
    EXPECT_NE(PixelAt(image, 480, 1050), sea);

    // The help popup over it, on its fish page.
    scene.table().ShowHelp();
    scene.driver.Advance(0.25);
    scene.driver.Click("Popups/Help/HelpPanel/Popup/Tabs/toggleHsCa");
    renderer.Render(scene.driver.Frame());
    ASSERT_EQ(renderer.SavePng(std::string(TABLE_SCREENSHOTS) + "/table_help.png"), std::nullopt);
    // The backdrop darkens the sea around the popup.
    const Rgba dimmed = PixelAt(renderer.Image(), 960, 40);
    EXPECT_LT(int{dimmed[0]} + dimmed[1] + dimmed[2], int{sea[0]} + sea[1] + sea[2]);
}

} // namespace
} // namespace tabletest
