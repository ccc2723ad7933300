#pragma once

#include "platform/engine/InputEvent.hpp"
#include "platform/sdl/Letterbox.hpp"

#include <array>
#include <cstdint>
#include <optional>

union SDL_Event;

namespace platform::sdl {

// Where a window's pixels are: SDL reports mouse positions in window points, which high-DPI
// screens draw with several pixels each, and the game's view is the letterboxed part.
struct WindowGeometry {
    int windowWidth = 0; // points
    int windowHeight = 0;
    int drawableWidth = 0; // pixels
    int drawableHeight = 0;
    PixelRect view; // pixels, within the drawable area
};

// SDL events as the engine's input events, in pixels of the view (origin at its top left,
// y down; the draw list's space), so the UI never sees points, bars or SDL. The mouse's left
// button is pointer 0 (SDL's mouse events made up from touches are dropped: the touches come
// themselves); each touch gets the lowest free id from 1 for as long as it lasts, at most
// MaxTouches at once. Only the keys of engine::Key are passed on; typed text and the IME's
// composition arrive as Text and TextEditing. A resize reports the view's new size; closing
// the window (or the process being told to stop) asks to quit. Main thread only.
class SdlEventTranslator {
public:
    static constexpr std::size_t MaxTouches = 10;

    void SetGeometry(const WindowGeometry& geometry) { geometry_ = geometry; }
    [[nodiscard]] const WindowGeometry& Geometry() const { return geometry_; }

    // nullopt for events the engine does not take.
    [[nodiscard]] std::optional<engine::InputEvent> Translate(const SDL_Event& event);

private:
    struct Touch {
        std::int64_t finger = 0;
        bool active = false;
    };

    [[nodiscard]] engine::Vec2 FromPoints(float x, float y) const;
    [[nodiscard]] engine::Vec2 FromPointDelta(float dx, float dy) const;
    [[nodiscard]] engine::Vec2 FromNormalized(float x, float y) const;
    // The touch's pointer id; a new touch takes a free slot, or nullopt when none is left.
    std::optional<std::int32_t> TouchId(std::int64_t finger, bool starting);

    WindowGeometry geometry_;
    std::array<Touch, MaxTouches> touches_{};
};

} // namespace platform::sdl
