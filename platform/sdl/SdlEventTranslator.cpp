/*
 * Converts SDL events into the engine's input events, giving nothing for those the engine has no
 * use for. Mouse positions arrive in window points and finger positions as fractions of the
 * window; both are scaled to drawable pixels and then shifted to the view's corner, using
 * geometry_. Fingers also pass through a table of slots that gives each a small id from its press
 * to its release, so their events must be translated in order.
 */
#include "platform/sdl/SdlEventTranslator.hpp"

#include <SDL.h>

#include <cstring>

namespace platform::sdl {
namespace {

using engine::InputEvent;
using engine::Key;

// Escape and the system's back key act as one, as do the two Enter keys. Keys not listed come out
// as Unknown, and Translate drops them.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_a:
        return Key::A;
    case SDLK_c:
        return Key::C;
    case SDLK_v:
        return Key::V;
    case SDLK_x:
        return Key::X;
    case SDLK_F11:
        return Key::F11;
    default:
        return Key::Unknown;
    }
}

// SDL's fixed text buffers need not end in a terminator.
template <std::size_t N>
std::string TextOf(const char (&text)[N]) {
    // The length is bounded by the array, so a full buffer is not read past its end.
    return std::string(text, ::strnlen(text, N));
}

// Drawable pixels per window point, above 1 on a high-density display; a window without size gives
// 1 instead of dividing by zero.
float Ratio(int pixels, int points) {
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

} // namespace

// With a window 800 points wide, a drawable of 1600 pixels and the view at x = 100, a click at 200
// lands at 200 * 2 - 100 = 300. Positions left of or above the view come out negative and are not
// clamped.
engine::Vec2 SdlEventTranslator::FromPoints(float x, float y) const {
    return {x * Ratio(geometry_.drawableWidth, geometry_.windowWidth) - static_cast<float>(geometry_.view.x),
            y * Ratio(geometry_.drawableHeight, geometry_.windowHeight) - static_cast<float>(geometry_.view.y)};
}

// A movement is a difference between two positions, so the view's offset cancels out and only the
// scale applies.
engine::Vec2 SdlEventTranslator::FromPointDelta(float dx, float dy) const {
    return {dx * Ratio(geometry_.drawableWidth, geometry_.windowWidth),
            dy * Ratio(geometry_.drawableHeight, geometry_.windowHeight)};
}

// SDL gives finger positions from 0 to 1 across the window: 0.25 of a 1600 pixel drawable, with
// the view at x = 100, is 300.
engine::Vec2 SdlEventTranslator::FromNormalized(float x, float y) const {
    return {x * static_cast<float>(geometry_.drawableWidth) - static_cast<float>(geometry_.view.x),
            y * static_cast<float>(geometry_.drawableHeight) - static_cast<float>(geometry_.view.y)};
}

// The id is the finger's slot plus one. A known finger keeps its slot, even if a second press
// arrives for it, and only a press may claim a free one. With fingers on ids 1 and 2, lifting the
// first lets the next press take 1 again. When every slot is taken the new finger gets no id, and
// its later events are ignored until it presses again.
std::optional<std::int32_t> SdlEventTranslator::TouchId(std::int64_t finger, bool starting) {
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (touches_[i].active && touches_[i].finger == finger) {
            return static_cast<std::int32_t>(i + 1);
        }
    }
    if (!starting) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (!touches_[i].active) {
            touches_[i] = {finger, true};
            return static_cast<std::int32_t>(i + 1);
        }
    }
    return std::nullopt;
}

std::optional<InputEvent> SdlEventTranslator::Translate(const SDL_Event& event) {
    InputEvent out;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events under this id; letting them through would count
        // each touch twice, since fingers are handled below.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        out.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
        out.position = FromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        return out;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        out.kind = InputEvent::Kind::PointerMove;
        out.position = FromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        out.delta = FromPointDelta(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
        return out;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        // With flipped scrolling SDL reports the amounts negated, so they are turned back to give
        // one direction on every system.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        out.kind = InputEvent::Kind::Wheel;
        out.position = FromPoints(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY));
        out.delta = {event.wheel.preciseX * sign, event.wheel.preciseY * sign};
        return out;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Motion or release of a finger without a slot, such as one pressed while the table was
        // full, ends here.
        const auto id = TouchId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (!id) {
            return std::nullopt;
        }
        out.kind = event.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                   : event.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                                : InputEvent::Kind::PointerMove;
        out.pointerId = *id;
        out.position = FromNormalized(event.tfinger.x, event.tfinger.y);
        // Finger movement is a fraction of the window as well, so it is scaled without the view's
        // offset.
        out.delta = {event.tfinger.dx * static_cast<float>(geometry_.drawableWidth),
                     event.tfinger.dy * static_cast<float>(geometry_.drawableHeight)};
        if (event.type == SDL_FINGERUP) {
            // Freed only after the release has taken its id, so the engine sees the release under
            // the same id as the press.
            touches_[static_cast<std::size_t>(*id - 1)].active = false;
        }
        return out;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.key = KeyOf(event.key.keysym.sym);
        if (out.key == Key::Unknown) {
            return std::nullopt;
        }
        out.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        out.ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
        out.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
        return out;
    case SDL_TEXTINPUT:
        out.kind = InputEvent::Kind::Text;
        // For text input the event carries finished text; the editing event below carries an input
        // method's unfinished composition.
        out.text = TextOf(event.text.text);
        return out;
    case SDL_TEXTEDITING:
        out.kind = InputEvent::Kind::TextEditing;
        out.text = TextOf(event.edit.text);
        return out;
    case SDL_QUIT:
        out.kind = InputEvent::Kind::QuitRequested;
        return out;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.kind = InputEvent::Kind::Resized;
            // The size comes from geometry_, not from the event, whose numbers are window points.
            // geometry_ must therefore already describe the new window when this event is
            // translated, or the engine is told the old size.
            out.position = {static_cast<float>(geometry_.view.width), static_cast<float>(geometry_.view.height)};
            return out;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.kind = InputEvent::Kind::FocusLost;
            return out;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.kind = InputEvent::Kind::FocusGained;
            return out;
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

} // namespace platform::sdl
