#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InputEvent.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/Raycaster.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace platform::ui {

class Ui;

// Turns the backend's raw input into widget events and keeps the input state screens poll.
//
// Pointers: a press goes to the nearest object with a pointer-down handler (else with a click
// handler) above the topmost hit; the release goes to that object wherever it happens, and a
// click follows only when the release is over it and no drag began. The nearest drag handler
// above the hit takes the drag once the pointer has moved DragThreshold pixels; the pressed
// object then gets its release at once. Enter and exit go to every object that the pointer
// comes onto or leaves (the hit and its ancestors up to the one shared with the old hit); the
// mouse (pointer 0) hovers, a touch is over something only while it is down. The wheel goes to
// the nearest scroll handler under the mouse. Positions are screen pixels.
//
// Keyboard: the selected object (an input field after a press on it) gets keys and text.
// Key state is per frame: down and up are true in the frame whose input step saw them.
// Main thread only; the Ui calls Handle for every raw event at the start of the frame.
class EventSystem {
public:
    static constexpr float DragThreshold = 10.0f;

    explicit EventSystem(Ui& ui) : ui_(ui) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    void Handle(const engine::InputEvent& event);

    // The topmost object at a screen point (null over nothing).
    [[nodiscard]] engine::GameObject* RaycastAt(Vec2 screen);

    // Pointer state ("hold"): held from its press to its release.
    [[nodiscard]] bool IsPointerHeld(std::int32_t pointerId = 0) const;
    // The last position seen, screen pixels.
    [[nodiscard]] Vec2 PointerPosition(std::int32_t pointerId = 0) const;
    // The object that took the pointer's press while it is held.
    [[nodiscard]] engine::GameObject* PressedObject(std::int32_t pointerId = 0) const;

    [[nodiscard]] bool GetKey(engine::Key key) const;
    [[nodiscard]] bool GetKeyDown(engine::Key key) const;
    [[nodiscard]] bool GetKeyUp(engine::Key key) const;

    // Keyboard focus; null for none. Moving it tells the old and the new select handlers.
    [[nodiscard]] engine::GameObject* selected() const { return selected_.Get(); }
    void SetSelected(engine::GameObject* object);

private:
    struct Pointer {
        std::int32_t id = 0;
        Vec2 position;
        Vec2 pressPosition;
        bool held = false;
        bool dragging = false;
        bool eligibleForClick = false;
        engine::Handle<engine::GameObject> hovered;
        engine::Handle<engine::GameObject> pressed;
        engine::Handle<engine::GameObject> dragTarget;
    };
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(engine::Key::F11) + 1;

    Pointer& PointerOf(std::int32_t id);
    [[nodiscard]] const Pointer* FindPointer(std::int32_t id) const;
    [[nodiscard]] PointerEventData DataFor(const Pointer& pointer, engine::GameObject* hit, Vec2 delta) const;
    void PointerDown(const engine::InputEvent& event);
    void PointerMove(const engine::InputEvent& event);
    void PointerUp(const engine::InputEvent& event);
    void Wheel(const engine::InputEvent& event);
    void Keyboard(const engine::InputEvent& event);
    void UpdateHover(Pointer& pointer, engine::GameObject* hit, const PointerEventData& data);
    [[nodiscard]] std::uint64_t frame() const;

    Ui& ui_;
    Raycaster raycaster_;
    std::vector<Pointer> pointers_;
    engine::Handle<engine::GameObject> selected_;
    std::array<bool, KeyCount> keyHeld_{};
    std::array<std::uint64_t, KeyCount> keyDownFrame_{};
    std::array<std::uint64_t, KeyCount> keyUpFrame_{};
};

} // namespace platform::ui
