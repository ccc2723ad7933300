/*
 * Ties a window and the text faces together as the engine's backend, passing events and frames
 * straight to the window. Pictures made at run time go to the window's draw target under ids
 * counted upwards, and art is rasterized for the view's current width.
 */
#include "platform/sdl/SdlBackend.hpp"

#include "platform/sdl/SpriteAtlas.hpp"

namespace platform::sdl {

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowOptions& options, TextFaces& faces) {
    auto window = SdlWindow::Open(options, faces);
    if (!window) {
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(window), faces));
}

// initialView_ reads the member window_, not the moved-from parameter, and relies on window_ being
// declared before it.
SdlBackend::SdlBackend(std::unique_ptr<SdlWindow> window, TextFaces& faces)
    : window_(std::move(window)), faces_(faces), initialView_(window_->View()) {}

void SdlBackend::PollEvents(std::vector<engine::InputEvent>& events) { window_->PollEvents(events); }

void SdlBackend::Present(const engine::DrawList& frame) { window_->Present(frame); }

engine::TextureId SdlBackend::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    constexpr int MaxSide = 8192;
    // The side limit is tested before the buffer's length. The last test keeps pictures from
    // taking the glyph page's id.
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u ||
        nextPicture_ == DrawTarget::GlyphPageTexture) {
        return engine::NoTexture;
    }
    const Picture picture{.width = width, .height = height, .rgba = {rgba.begin(), rgba.end()}};
    if (!window_->Target().PutTexture(nextPicture_, picture)) {
        return engine::NoTexture;
    }
    // The id advances only after a successful upload, so a refused picture uses none up.
    return nextPicture_++;
}

std::vector<std::string> SdlBackend::LoadArt(const std::filesystem::path& root, engine::SpriteCatalog& catalog) {
    return LoadSpriteArt(root, window_->View().width, window_->Target(), catalog);
}

} // namespace platform::sdl
