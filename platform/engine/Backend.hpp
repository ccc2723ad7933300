#pragma once

#include "platform/engine/Clock.hpp"
#include "platform/engine/DrawList.hpp"
#include "platform/engine/FontMetrics.hpp"
#include "platform/engine/InputEvent.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace platform::engine {

// What the frame loop needs from a window (or from no window): raw input, a place to show a
// frame, time, and text metrics. The SDL backend and the headless one implement it; the engine
// never includes a window library. Main thread only.
class Backend {
public:
    virtual ~Backend() = default;

    // Appends the events that arrived since the last call, in arrival order.
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
    // Shows one frame. The list stays valid until the next frame is built.
    virtual void Present(const DrawList& frame) = 0;
    [[nodiscard]] virtual Clock& clock() = 0;
    // The metrics the renderer draws text with, so what the UI measured is what is drawn.
    [[nodiscard]] virtual const FontMetrics& fonts() const = 0;
    // The window's size in pixels at start; later changes arrive as Resized events.
    [[nodiscard]] virtual int initialWidth() const = 0;
    [[nodiscard]] virtual int initialHeight() const = 0;

    // A texture of a picture made while the program runs (a downloaded avatar) for a sprite:
    // width x height pixels of 8-bit straight RGBA, rows from the top, no padding. NoTexture
    // when the backend keeps no pixels (headless) or refuses these; a sprite on NoTexture has
    // its size and draws as a plain quad.
    [[nodiscard]] virtual TextureId CreateTexture(int /*width*/, int /*height*/,
                                                  std::span<const std::uint8_t> /*rgba*/) {
        return NoTexture;
    }

    // Text input for the focused input field: the UI starts it when a field takes the keyboard
    // focus and stops it when the field lets go. While it is on, typed text and the input
    // method's composition arrive as Text and TextEditing events, and the input method shows
    // its candidates near caretArea (screen pixels). A backend without a keyboard of its own
    // does nothing.
    virtual void StartTextInput(const Rect& /*caretArea*/) {}
    virtual void StopTextInput() {}
};

} // namespace platform::engine
