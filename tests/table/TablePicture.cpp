/*
 * Draws a table scene off screen and keeps the result as a PNG whose pixels can also be read back.
 * The text face comes first because the renderer is built on it. The function from Art() then
 * fills the catalogue and uploads the pages to that same renderer, so it has to run before Save
 * for the sprites to be there, and PixelAt reads what the renderer last drew.
 */
#include "tests/table/TablePicture.hpp"

#include "tests/table/TableScene.hpp"

#include <stdexcept>

namespace tabletest {

TablePicture::TablePicture() : faces_(platform::sdl::TextFaces::Load()) {
    if (faces_ == nullptr) {
        throw std::runtime_error("TablePicture: no text face: run scripts/setup");
    }
    renderer_ = std::make_unique<platform::sdl::OffscreenRenderer>(1920, 1080, *faces_);
}

std::function<void(platform::engine::SpriteCatalog&)> TablePicture::Art() {
    // The function captures this, so the TablePicture has to be alive whenever a scene calls it.
    return [this](platform::engine::SpriteCatalog& catalog) {
        // Canvas sprites at 1 pixel per reference pixel, the sea's at 1.5.
        atlas_ = platform::sdl::BuildSpriteAtlas(std::string(ROZIZ_ASSETS_DIR) + "/sprites",
                                                 platform::sdl::RasterScales::ForViewWidth(1920), 1, catalog);
        ready_ = atlas_.errors.empty() && platform::sdl::UploadPages(atlas_, renderer_->Target());
    };
}

std::optional<std::string> TablePicture::Save(const TableScene& scene, const std::string& name) {
    renderer_->Render(scene.driver.Frame());
    return renderer_->SavePng(std::string(TABLE_SCREENSHOTS) + "/" + name + ".png");
}

TablePicture::Rgba TablePicture::PixelAt(int x, int y) const {
    const auto& picture = renderer_->Image();
    // Pixels lie row by row, four bytes each: in a picture 1920 wide, x = 2 and y = 1 start at (1
    // * 1920 + 2) * 4 = 7688. Both coordinates have to lie inside the picture, since the index is
    // not checked.
    const auto at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

} // namespace tabletest
