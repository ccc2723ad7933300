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

SdlBackend::SdlBackend(std::unique_ptr<SdlWindow> window, TextFaces& faces)
    : window_(std::move(window)), faces_(faces), initialView_(window_->View()) {}

void SdlBackend::PollEvents(std::vector<engine::InputEvent>& events) { window_->PollEvents(events); }

void SdlBackend::Present(const engine::DrawList& frame) { window_->Present(frame); }

std::vector<std::string> SdlBackend::LoadArt(const std::filesystem::path& root, engine::SpriteCatalog& catalog) {
    return LoadSpriteArt(root, window_->View().width, window_->Target(), catalog);
}

} // namespace platform::sdl
