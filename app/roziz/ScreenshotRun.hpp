#pragma once

#include "app/roziz/ClientOptions.hpp"

#include <filesystem>

namespace roziz {

// The client without a window: 1920 x 1080, the art, the start-up scene, the request's
// seconds of frames on the headless clock, then the last frame drawn by the software renderer
// into the request's PNG file. Returns the exit code: 0 once the file is written, 1 when it
// could not be (no font, the scene did not load, the file not writable), the reason logged.
[[nodiscard]] int RunScreenshot(const std::filesystem::path& assets, const ScreenshotRequest& request);

} // namespace roziz
