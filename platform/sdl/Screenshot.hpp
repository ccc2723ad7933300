#pragma once

#include "platform/engine/Engine.hpp"
#include "platform/engine/HeadlessBackend.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::sdl {

// The longest run a screenshot waits for.
inline constexpr double MaxScreenshotSeconds = 3600.0;

// A picture of the program without a display: `seconds` of frames at 60 a second on the
// backend's headless clock (at least one), then the last frame drawn by the software renderer
// (its target holding the art) and written to file as PNG; a program that quits on the way
// gives its last frame. For layouts to match the picture, the backend should measure text
// with the renderer's face. nullopt on success, else why nothing was written (seconds not in
// 0..MaxScreenshotSeconds, no frame ever drawn, the file not writable). Main thread only.
[[nodiscard]] std::optional<std::string> TakeScreenshot(engine::Engine& engine, engine::HeadlessBackend& backend,
                                                        OffscreenRenderer& renderer, double seconds,
                                                        const std::filesystem::path& file);

} // namespace platform::sdl
