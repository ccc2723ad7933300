#pragma once

#include "platform/ui/Graphic.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace platform::ui {


// An on/off switch: a click flips it while it is interactable; its graphic (a check mark) is
// shown only while it is on. onValueChanged tells the new state, and only when the state
// actually changes. In a group, turning one on turns the others off first (their off events
// come before its on event); a group that does not allow switching off keeps its last toggle
// on. A toggle stays in its group while inactive. Main thread only.
class Toggle : public Selectable, public PointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    Toggle() = default;
    Toggle(const Toggle& other);
    Toggle& operator=(const Toggle&) = delete;
    ~Toggle() override;

    [[nodiscard]] bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    [[nodiscard]] ToggleGroup* group() const { return group_.Get(); }
    // Leaves the old group, joins the new one (null: none).
    void SetGroup(ToggleGroup* group);
    [[nodiscard]] Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& data) override;
    void OnCloned(const engine::CloneMap& copies) override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool isOn_ = false;
    engine::Handle<ToggleGroup> group_;
    // A copy's group until OnCloned points it into the copied tree.
    engine::Handle<ToggleGroup> pendingGroup_;
    engine::Handle<Graphic> graphic_;
};

} // namespace platform::ui
