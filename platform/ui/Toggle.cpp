#include "platform/ui/Toggle.hpp"

#include "platform/ui/Graphic.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace platform::ui {

// The copy joins its group in OnCloned, once the copied group (if any) exists.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), onValueChanged(other.onValueChanged), isOn_(other.isOn_), group_(), graphic_(other.graphic_) {
    pendingGroup_ = other.group_;
}

Toggle::~Toggle() {
    if (ToggleGroup* group = group_.Get()) {
        group->Leave(*this);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) {
        return;
    }
    if (ToggleGroup* old = group_.Get()) {
        old->Leave(*this);
    }
    group_ = group != nullptr ? engine::Handle<ToggleGroup>(*group) : engine::Handle<ToggleGroup>();
    if (group != nullptr) {
        group->Join(*this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic != nullptr ? engine::Handle<Graphic>(*graphic) : engine::Handle<Graphic>();
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnCloned(const engine::CloneMap& copies) {
    Selectable::OnCloned(copies);
    onValueChanged.Remap(copies);
    graphic_ = copies.Remap(graphic_);
    SetGroup(copies.Remap(pendingGroup_).Get());
    pendingGroup_.Reset();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

void Toggle::Set(bool on, bool notify) {
    const bool was = isOn_;
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group != nullptr && group->enabled()) {
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            if (!was) {
                group->NotifyToggleOn(*this, notify);
            }
        }
    }
    ShowState();
    if (notify && isOn_ != was) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::ShowState() {
    if (Graphic* graphic = graphic_.Get()) {
        graphic->SetTint(graphic->tint().WithAlpha(isOn_ ? 1.0f : 0.0f));
    }
}

} // namespace platform::ui
