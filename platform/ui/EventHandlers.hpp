#pragma once

#include "platform/engine/InputEvent.hpp"
#include "platform/ui/Geometry.hpp"

#include <cstdint>
#include <string_view>

namespace platform::engine {
class GameObject;
}

// The handler interfaces the event system dispatches to. Mix the ones a component needs into
// it next to Component; an event goes to the nearest object (the one hit or an ancestor) that
// has an enabled handler for it, and to every enabled handler on that object, in declaration
// order. Handlers run on the main thread inside the frame's input step and may change the tree.
namespace platform::ui {

struct PointerEventData {
    // The mouse is pointer 0; touches carry their own ids.
    std::int32_t pointerId = 0;
    // Screen pixels (origin top left, y down); divide by a canvas's scaleFactor for its units.
    Vec2 position;
    // Since this pointer's previous event.
    Vec2 delta;
    // Where it went down.
    Vec2 pressPosition;
    // Wheel lines, +y away from the user.
    Vec2 scrollDelta;
    // The topmost object under the pointer now; null over nothing.
    engine::GameObject* hit = nullptr;
    // The object that took the press; null when none did.
    engine::GameObject* pressed = nullptr;
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Released over the object that took the press, without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// At the press, to the object that would take a drag (a scroll view stops gliding).
class PotentialDragHandler {
public:
    virtual ~PotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& data) = 0;
};

// The drag handler object is found at the press; a drag begins once the pointer has moved
// EventSystem::DragThreshold pixels from the press, and then no click follows.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// The wheel, over the object.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

// Keyboard focus: the selected object gets these.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

// Keys and text for the selected object (an input field).
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void OnKeyDown(const engine::InputEvent& event) = 0;
    // Committed text.
    virtual void OnTextInput(std::string_view text) = 0;
    // Text being composed (an input method), not yet committed; empty when it ends.
    virtual void OnTextComposition(std::string_view text) = 0;
};

} // namespace platform::ui
