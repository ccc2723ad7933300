/*
 * Keeps a number inside a range, shows it as anchors and turns pointer positions back into it.
 * Every change of the value goes through Set, which clamps, updates the visuals and then notifies.
 * Pointer input becomes a fraction in UpdateFromPointer and joins the same path through
 * SetNormalizedValue. Changing a bound or the rounding runs Set again on the current value, so it
 * fits the new rules.
 */
#include "platform/ui/Slider.hpp"

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Ui.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void Slider::SetMinValue(float value) {
    if (std::isfinite(value)) {
        minValue_ = value;
        Set(value_, true);
    }
}

void Slider::SetMaxValue(float value) {
    if (std::isfinite(value)) {
        maxValue_ = value;
        // Clamps the current value again: with 8 in 0..10, a new maximum of 5 makes it 5 and tells
        // the listeners.
        Set(value_, true);
    }
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal bounds give 0 instead of a division by zero. A range that runs downwards works too:
    // from 10 to 0, the value 7 gives -3 / -10 = 0.3.
    return maxValue_ != minValue_ ? Clamp01((value_ - minValue_) / (maxValue_ - minValue_)) : 0.0f;
}

void Slider::SetFillRect(engine::GameObject* fill) {
    fillRect_ = fill != nullptr ? engine::Handle<engine::GameObject>(*fill) : engine::Handle<engine::GameObject>();
    UpdateVisuals();
}

void Slider::SetHandleRect(engine::GameObject* handle) {
    handleRect_ = handle != nullptr ? engine::Handle<engine::GameObject>(*handle) : engine::Handle<engine::GameObject>();
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) {
        UpdateFromPointer(data.position);
    }
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) {
        UpdateFromPointer(data.position);
    }
}

void Slider::OnCloned(const engine::CloneMap& copies) {
    Selectable::OnCloned(copies);
    onValueChanged.Remap(copies);
    // Without the remap the copy would go on moving the original's fill and handle.
    fillRect_ = copies.Remap(fillRect_);
    handleRect_ = copies.Remap(handleRect_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == value_) {
        // The value may stay while its fraction changes: 5 in 0..10 is 0.5, but in 0..20 it is
        // 0.25. The anchors must follow though no event is due.
        UpdateVisuals();
        return;
    }
    // Stored and shown before the event, so a handler sees the new state, and one that sets the
    // same value again stops at the test above instead of recursing.
    value_ = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::Clamp(float value) const {
    if (!std::isfinite(value)) {
        // A NaN would pass through std::clamp and never equal value_, so each Set would count as a
        // change.
        value = minValue_;
    }
    // std::clamp needs its bounds in order, and minValue_ may be the larger.
    float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) {
        clamped = std::round(clamped);
    }
    return clamped;
}

bool Slider::vertical() const { return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom; }

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Slider::UpdateVisuals() {
    const float along = normalizedValue();
    const int axis = vertical() ? 1 : 0;
    const auto setAxis = [axis](Vec2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (engine::GameObject* fill = fillRect_.Get()) {
        auto& rect = fill->transform();
        Vec2 low = setAxis(rect.anchorMin(), reversed() ? 1.0f - along : 0.0f);
        Vec2 high = setAxis(rect.anchorMax(), reversed() ? 1.0f : along);
        if (low != rect.anchorMin() || high != rect.anchorMax()) {
            rect.SetAnchors(low, high);
        }
    }
    if (engine::GameObject* handle = handleRect_.Get()) {
        auto& rect = handle->transform();
        const float at = reversed() ? 1.0f - along : along;
        const Vec2 low = setAxis(rect.anchorMin(), at);
        const Vec2 high = setAxis(rect.anchorMax(), at);
        if (low != rect.anchorMin() || high != rect.anchorMax()) {
            rect.SetAnchors(low, high);
        }
    }
}

void Slider::UpdateFromPointer(Vec2 screen) {
    Ui* ui = Ui::Of(engine());
    if (ui == nullptr) {
        return;
    }
    // The handle and fill move with the value, so their own rects would be a shifting scale; the
    // parent's stays put during a drag.
    const engine::GameObject* area = &gameObject();
    if (const engine::GameObject* handle = handleRect_.Get(); handle != nullptr && handle->parent() != nullptr) {
        area = handle->parent();
    } else if (const engine::GameObject* fill = fillRect_.Get(); fill != nullptr && fill->parent() != nullptr) {
        area = fill->parent();
    }
    const Rect rect = area->transform().rect();
    const Vec2 local = ui->ScreenToLocal(*area, screen);
    const float length = vertical() ? rect.height : rect.width;
    if (length <= 0.0f) {
        return;
    }
    // With a rect starting at x = -100 and 200 wide, a pointer at local x = -50 gives 0.25, or
    // 0.75 after the reversal below. Points beyond the ends clamp to 0 or 1.
    float along = vertical() ? (local.y - rect.y) / length : (local.x - rect.x) / length;
    along = Clamp01(along);
    SetNormalizedValue(reversed() ? 1.0f - along : along);
}

} // namespace platform::ui
