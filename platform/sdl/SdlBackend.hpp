#pragma once

#include "platform/engine/Backend.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/SpriteCatalog.hpp"
#include "platform/sdl/SdlWindow.hpp"
#include "platform/sdl/TextFaces.hpp"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::sdl {

// The engine's backend in a window: input from the window's events, frames drawn into its
// letterboxed view, the machine's clock, and the text face's metrics, so the UI lays text out
// as it is drawn. The engine's screen is the view: its size at start and every resize are the
// view's pixels (the engine applies a resize before it builds the frame, so every frame fits
// the view). The faces must outlive the backend. Main thread only.
class SdlBackend final : public engine::Backend {
public:
    // Pictures made at run time take texture ids from here up; the art's pages sit below.
    static constexpr engine::TextureId FirstPictureTexture = 1u << 24;

    // nullptr (and a log line) when there is no display.
    [[nodiscard]] static std::unique_ptr<SdlBackend> Open(const WindowOptions& options, TextFaces& faces);

    void PollEvents(std::vector<engine::InputEvent>& events) override;
    void Present(const engine::DrawList& frame) override;
    [[nodiscard]] engine::Clock& clock() override { return clock_; }
    [[nodiscard]] const engine::FontMetrics& fonts() const override { return faces_.Metrics(); }
    [[nodiscard]] int initialWidth() const override { return initialView_.width; }
    [[nodiscard]] int initialHeight() const override { return initialView_.height; }
    // Uploaded to the window under ids from FirstPictureTexture on; NoTexture for pixels that
    // disagree with the size, a side over 8192, or a texture the renderer refused.
    [[nodiscard]] engine::TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    void StartTextInput(const engine::Rect& caretArea) override { window_->StartTextInput(caretArea); }
    void StopTextInput() override { window_->StopTextInput(); }

    // The art under root, rasterized for the view's size as it is now and uploaded to the
    // window; what went wrong, one line each.
    std::vector<std::string> LoadArt(const std::filesystem::path& root, engine::SpriteCatalog& catalog);

    [[nodiscard]] SdlWindow& window() { return *window_; }

private:
    SdlBackend(std::unique_ptr<SdlWindow> window, TextFaces& faces);

    std::unique_ptr<SdlWindow> window_;
    TextFaces& faces_;
    engine::SystemClock clock_;
    PixelRect initialView_;
    engine::TextureId nextPicture_ = FirstPictureTexture;
};

} // namespace platform::sdl
