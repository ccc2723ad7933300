#pragma once

#include "platform/engine/Math.hpp"

#include <cstdint>
#include <string>

namespace platform::engine {

// The keys the screens react to; everything else arrives as text.
enum class Key : std::uint8_t {
    Unknown,
    Back,  // Escape on a desktop, the phone's back key
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    A,  // with ctrl: select all
    C,
    V,
    X,
    F11,  // full screen
};

// One raw input event from a backend, in window pixels (origin top left, y down). The frame
// loop hands them to the UI first thing each frame, in arrival order.
struct InputEvent {
    enum class Kind : std::uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,         // delta: lines, +y away from the user
        KeyDown,
        KeyUp,
        Text,          // committed UTF-8 text in text
        TextEditing,   // composition in progress in text (not yet committed)
        Resized,       // new window size in position (pixels)
        QuitRequested,
        FocusLost,
        FocusGained,
    };

    Kind kind = Kind::PointerMove;
    // A mouse is pointer 0; touches carry their own ids.
    std::int32_t pointerId = 0;
    Vec2 position;
    Vec2 delta;
    Key key = Key::Unknown;
    bool ctrl = false;
    bool shift = false;
    std::string text;
};

} // namespace platform::engine
