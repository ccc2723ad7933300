#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/sdl/DrawListRenderer.hpp"
#include "platform/sdl/RasterImage.hpp"
#include "platform/sdl/SdlHandles.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform::sdl {

// Draw lists rendered into an image by SDL's software renderer, with no display and no video
// subsystem: screenshots for tests, CI and machines without a screen. Main thread only.
class OffscreenRenderer {
public:
    // nullptr (and a log line) when SDL cannot make the image or its renderer; sides are
    // clamped to 1..8192.
    [[nodiscard]] static std::unique_ptr<OffscreenRenderer> Create(int width, int height, TextFaces& faces);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    // Where sprite pages and pictures are uploaded for this renderer.
    [[nodiscard]] TextureStore& Textures() { return drawer_->Textures(); }

    // Fills the image with the background, then draws the list over it.
    RenderStats Render(const engine::DrawList& list, engine::Color background = engine::Color::Black());
    [[nodiscard]] RasterImage Snapshot() const;
    // nullopt on success, else why the file could not be written.
    [[nodiscard]] std::optional<std::string> SavePng(const std::filesystem::path& path) const;

private:
    OffscreenRenderer(SurfacePointer surface, RendererPointer renderer, TextFaces& faces);

    SurfacePointer surface_;
    RendererPointer renderer_;
    std::unique_ptr<DrawListRenderer> drawer_;
};

} // namespace platform::sdl
