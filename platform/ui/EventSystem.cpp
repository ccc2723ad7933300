/*
 * Routes raw input events to handler interfaces on game objects, and keeps the pointer and key
 * state that can be polled between events. The press, move and release routines find their record
 * with PointerOf, store the new position, raycast, update the hover and call handlers through
 * Execute. A press fixes the pressed object and the drag target in that record; later moves and
 * the release work from those, not from what lies under the pointer by then. Key and text events
 * need no raycast and go to the selected object.
 */
#include "platform/ui/EventSystem.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/EventDispatch.hpp"
#include "platform/ui/Ui.hpp"

#include <algorithm>

namespace platform::ui {

using engine::GameObject;
using engine::InputEvent;
using detail::Execute;
using detail::NearestHandler;

void EventSystem::Handle(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        PointerDown(event);
        break;
    case InputEvent::Kind::PointerMove:
        PointerMove(event);
        break;
    case InputEvent::Kind::PointerUp:
        PointerUp(event);
        break;
    case InputEvent::Kind::Wheel:
        Wheel(event);
        break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
    case InputEvent::Kind::Text:
    case InputEvent::Kind::TextEditing:
        Keyboard(event);
        break;
    default:
        break;
    }
}

GameObject* EventSystem::RaycastAt(Vec2 screen) { return raycaster_.Raycast(ui_, screen); }

bool EventSystem::IsPointerHeld(std::int32_t pointerId) const {
    const Pointer* pointer = FindPointer(pointerId);
    // FindPointer returns null for an id not seen yet or already forgotten, so such a pointer
    // reads as not held.
    return pointer != nullptr && pointer->held;
}

Vec2 EventSystem::PointerPosition(std::int32_t pointerId) const {
    const Pointer* pointer = FindPointer(pointerId);
    // A released touch keeps its last position until PointerOf drops its record; after that the
    // default Vec2 comes back.
    return pointer != nullptr ? pointer->position : Vec2{};
}

GameObject* EventSystem::PressedObject(std::int32_t pointerId) const {
    const Pointer* pointer = FindPointer(pointerId);
    // Can be null while the pointer is held: the press may have found no handler, or a drag may
    // have taken the pointer and reset pressed.
    return pointer != nullptr && pointer->held ? pointer->pressed.Get() : nullptr;
}

bool EventSystem::GetKey(engine::Key key) const { return keyHeld_[static_cast<std::size_t>(key)]; }

bool EventSystem::GetKeyDown(engine::Key key) const {
    // The stamps start at zero, so in frame 0 a key would match without having been pressed; the
    // second test rules that out. A key pressed and released within one frame gives true here and
    // in GetKeyUp, while GetKey is already false.
    return keyDownFrame_[static_cast<std::size_t>(key)] == frame() && frame() != 0;
}

bool EventSystem::GetKeyUp(engine::Key key) const {
    return keyUpFrame_[static_cast<std::size_t>(key)] == frame() && frame() != 0;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) {
        return;
    }
    // Stored before any handler runs, so OnDeselect already sees the new selection. If A's
    // OnDeselect selects C while B is being selected, the nested call tells C, and B gets no
    // OnSelect.
    selected_ = object != nullptr ? engine::Handle<GameObject>(*object) : engine::Handle<GameObject>();
    Execute<SelectHandler>(old, [](SelectHandler& handler) { handler.OnDeselect(); });
    // The old one's handler may have moved the focus already.
    if (selected_.Get() == object) {
        Execute<SelectHandler>(object, [](SelectHandler& handler) { handler.OnSelect(); });
    }
}

// Finds the record for an id or adds one. The reference points into the vector, so a later call
// with an unknown id, which erases and appends, can invalidate it.
EventSystem::Pointer& EventSystem::PointerOf(std::int32_t id) {
    for (Pointer& pointer : pointers_) {
        if (pointer.id == id) {
            return pointer;
        }
    }
    // Touch ids are few at a time; forget released ones so the list stays short.
    std::erase_if(pointers_, [](const Pointer& pointer) { return !pointer.held && pointer.id != 0; });
    Pointer pointer;
    pointer.id = id;
    pointers_.push_back(pointer);
    return pointers_.back();
}

const EventSystem::Pointer* EventSystem::FindPointer(std::int32_t id) const {
    for (const Pointer& pointer : pointers_) {
        if (pointer.id == id) {
            return &pointer;
        }
    }
    return nullptr;
}

// Takes a snapshot by value, so later changes to the record do not reach handlers through it. The
// delta is passed in because the callers have already overwritten the old position.
PointerEventData EventSystem::DataFor(const Pointer& pointer, GameObject* hit, Vec2 delta) const {
    PointerEventData data;
    data.pointerId = pointer.id;
    data.position = pointer.position;
    data.delta = delta;
    data.pressPosition = pointer.pressPosition;
    data.hit = hit;
    data.pressed = pointer.pressed.Get();
    data.dragging = pointer.dragging;
    return data;
}

void EventSystem::PointerDown(const InputEvent& event) {
    Pointer& pointer = PointerOf(event.pointerId);
    // Must be computed before the position is overwritten, or it would come out as zero.
    const Vec2 delta = event.position - pointer.position;
    pointer.position = event.position;
    pointer.pressPosition = event.position;
    pointer.held = true;
    pointer.dragging = false;
    pointer.eligibleForClick = true;
    GameObject* hit = RaycastAt(event.position);
    // Hover goes first, so a touch gets its enter events before its press.
    UpdateHover(pointer, hit, DataFor(pointer, hit, delta));

    // A press anywhere that is not on the focused widget takes the focus away.
    if (NearestHandler<SelectHandler>(hit) != selected_.Get()) {
        SetSelected(nullptr);
    }
    // A widget with only a click handler is remembered as pressed too, since PointerUp compares
    // the click target with this object.
    GameObject* pressed = NearestHandler<PointerDownHandler>(hit);
    if (pressed == nullptr) {
        pressed = NearestHandler<PointerClickHandler>(hit);
    }
    pointer.pressed = pressed != nullptr ? engine::Handle<GameObject>(*pressed) : engine::Handle<GameObject>();
    GameObject* dragTarget = NearestHandler<DragHandler>(hit);
    pointer.dragTarget = dragTarget != nullptr ? engine::Handle<GameObject>(*dragTarget) : engine::Handle<GameObject>();

    const PointerEventData data = DataFor(pointer, hit, delta);
    Execute<PointerDownHandler>(pressed, [&data](PointerDownHandler& handler) { handler.OnPointerDown(data); });
    Execute<PotentialDragHandler>(pointer.dragTarget.Get(),
                                  [&data](PotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerMove(const InputEvent& event) {
    Pointer& pointer = PointerOf(event.pointerId);
    const Vec2 delta = event.position - pointer.position;
    pointer.position = event.position;
    // A touch that is not down hovers over nothing, so only its position is kept. The mouse goes
    // on to the hover update.
    if (!pointer.held && pointer.id != 0) {
        return;
    }
    GameObject* hit = RaycastAt(event.position);
    UpdateHover(pointer, hit, DataFor(pointer, hit, delta));
    if (!pointer.held) {
        return;
    }
    GameObject* dragTarget = pointer.dragTarget.Get();
    // With a threshold of 10, a press at (100, 100) and a move to (106, 108) gives a length of
    // exactly 10 and starts the drag. Without a drag target no drag starts, so the press stays
    // eligible for a click however far the pointer moves.
    if (!pointer.dragging && dragTarget != nullptr && Length(pointer.position - pointer.pressPosition) >= DragThreshold) {
        pointer.dragging = true;
        // Cleared for good: coming back to the pressed object before the release does not restore
        // the click.
        pointer.eligibleForClick = false;
        const PointerEventData begin = DataFor(pointer, hit, delta);
        Execute<BeginDragHandler>(dragTarget, [&begin](BeginDragHandler& handler) { handler.OnBeginDrag(begin); });
        // The drag takes the pointer: whatever was pressed is released now.
        if (GameObject* pressed = pointer.pressed.Get(); pressed != nullptr && pressed != dragTarget) {
            Execute<PointerUpHandler>(pressed, [&begin](PointerUpHandler& handler) { handler.OnPointerUp(begin); });
            pointer.pressed.Reset();
        }
    }
    // Also runs for the move that began the drag, so OnBeginDrag is followed at once by a first
    // OnDrag. The target is fetched from its handle again because the begin handler may have
    // changed things.
    if (pointer.dragging) {
        const PointerEventData data = DataFor(pointer, hit, delta);
        Execute<DragHandler>(pointer.dragTarget.Get(), [&data](DragHandler& handler) { handler.OnDrag(data); });
    }
}

void EventSystem::PointerUp(const InputEvent& event) {
    Pointer& pointer = PointerOf(event.pointerId);
    const Vec2 delta = event.position - pointer.position;
    pointer.position = event.position;
    // A release without a press only updates the position.
    if (!pointer.held) {
        return;
    }
    GameObject* hit = RaycastAt(event.position);
    // Built before the record is cleared below, so the up, click and end-drag handlers still see
    // the pressed object and the dragging flag. The pointer also still polls as held while they
    // run.
    const PointerEventData data = DataFor(pointer, hit, delta);
    GameObject* pressed = pointer.pressed.Get();
    Execute<PointerUpHandler>(pressed, [&data](PointerUpHandler& handler) { handler.OnPointerUp(data); });
    // The nearest click handler under the release must be the pressed object itself. If a child
    // took the press with a pointer-down handler and only its parent handles clicks, the two
    // differ and no click is sent.
    if (pointer.eligibleForClick && pressed != nullptr && NearestHandler<PointerClickHandler>(hit) == pressed) {
        Execute<PointerClickHandler>(pressed, [&data](PointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (pointer.dragging) {
        Execute<EndDragHandler>(pointer.dragTarget.Get(), [&data](EndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    pointer.held = false;
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    pointer.pressed.Reset();
    pointer.dragTarget.Reset();
    // A lifted finger is over nothing; the mouse stays where it is.
    UpdateHover(pointer, pointer.id == 0 ? hit : nullptr, data);
}

void EventSystem::Wheel(const InputEvent& event) {
    // The scroll goes to whatever is under the mouse's last stored position; the event's own
    // position is not used.
    Pointer& mouse = PointerOf(0);
    GameObject* hit = RaycastAt(mouse.position);
    PointerEventData data = DataFor(mouse, hit, {});
    data.scrollDelta = event.delta;
    Execute<ScrollHandler>(NearestHandler<ScrollHandler>(hit), [&data](ScrollHandler& handler) { handler.OnScroll(data); });
}

void EventSystem::Keyboard(const InputEvent& event) {
    const auto key = static_cast<std::size_t>(event.key);
    // A key outside the table is not recorded, but its KeyDown still goes on to the selected
    // object.
    if (event.kind == InputEvent::Kind::KeyDown && key < KeyCount) {
        keyHeld_[key] = true;
        keyDownFrame_[key] = frame();
    } else if (event.kind == InputEvent::Kind::KeyUp && key < KeyCount) {
        keyHeld_[key] = false;
        keyUpFrame_[key] = frame();
        // Releases are only polled; no handler is told of them.
        return;
    }
    Execute<KeyboardHandler>(selected_.Get(), [&event](KeyboardHandler& handler) {
        switch (event.kind) {
        case InputEvent::Kind::KeyDown:
            handler.OnKeyDown(event);
            break;
        case InputEvent::Kind::Text:
            handler.OnTextInput(event.text);
            break;
        case InputEvent::Kind::TextEditing:
            handler.OnTextComposition(event.text);
            break;
        default:
            break;
        }
    });
}

void EventSystem::UpdateHover(Pointer& pointer, GameObject* hit, const PointerEventData& data) {
    GameObject* old = pointer.hovered.Get();
    if (old == hit) {
        return;
    }
    pointer.hovered = hit != nullptr ? engine::Handle<GameObject>(*hit) : engine::Handle<GameObject>();
    // Local lists: a handler may move the pointer's hover again. Destroyed objects keep their
    // memory until the end of the frame, and Execute skips them.
    std::vector<GameObject*> leaving;
    std::vector<GameObject*> entering;
    for (GameObject* at = old; at != nullptr; at = at->parent()) {
        leaving.push_back(at);
    }
    for (GameObject* at = hit; at != nullptr; at = at->parent()) {
        entering.push_back(at);
    }
    // Drop the shared ancestors: the pointer stays over them.
    while (!leaving.empty() && !entering.empty() && leaving.back() == entering.back()) {
        leaving.pop_back();
        entering.pop_back();
    }
    for (GameObject* object : leaving) {
        Execute<PointerExitHandler>(object, [&data](PointerExitHandler& handler) { handler.OnPointerExit(data); });
    }
    for (GameObject* object : entering) {
        Execute<PointerEnterHandler>(object, [&data](PointerEnterHandler& handler) { handler.OnPointerEnter(data); });
    }
}

std::uint64_t EventSystem::frame() const { return ui_.engine().time().frameCount(); }

} // namespace platform::ui
