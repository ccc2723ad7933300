/*
 * Runs the engine headlessly for the time asked, then renders the last frame and saves it, passing
 * back the first failure as text.
 */
#include "platform/sdl/Screenshot.hpp"

#include <cmath>

namespace platform::sdl {

std::optional<std::string> TakeScreenshot(engine::Engine& engine, engine::HeadlessBackend& backend,
                                          OffscreenRenderer& renderer, double seconds,
                                          const std::filesystem::path& file) {
    // The range test alone would let NaN through, since every comparison with it is false.
    if (!std::isfinite(seconds) || seconds < 0.0 || seconds > MaxScreenshotSeconds) {
        return "a screenshot waits 0 to " + std::to_string(static_cast<int>(MaxScreenshotSeconds)) + " seconds";
    }
    backend.Advance(engine, seconds);
    // Null until a frame has been presented, so it is read only after the run.
    const engine::DrawList* frame = backend.lastFrame();
    if (frame == nullptr) {
        return "no frame was drawn: the program quit before its first";
    }
    renderer.Render(*frame);
    return renderer.SavePng(file);
}

} // namespace platform::sdl
