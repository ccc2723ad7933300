#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/sdl/DrawListRenderer.hpp"
#include "platform/sdl/SoftwareDrawTarget.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::sdl {

// Draw lists rendered into an image in memory and written as PNG: screenshots for tests and
// CI and the main job on a machine without a screen. Needs no display and no SDL subsystem.
// Main thread only.
class OffscreenRenderer {
public:
    // Sides are clamped to 1..8192.
    OffscreenRenderer(int width, int height, TextFaces& faces);

    // Where sprite pages and pictures are uploaded.
    [[nodiscard]] DrawTarget& Target() { return target_; }

    // Fills the image with the background, then draws the list over it.
    RenderStats Render(const engine::DrawList& list, engine::Color background = engine::Color::Black());
    [[nodiscard]] const Picture& Image() const { return target_.Canvas(); }
    // nullopt on success, else why the file could not be written.
    [[nodiscard]] std::optional<std::string> SavePng(const std::filesystem::path& path) const;

private:
    SoftwareDrawTarget target_;
    DrawListRenderer drawer_;
};

} // namespace platform::sdl
