#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

#include <cstdint>

namespace platform::ui {

// A value between minValue and maxValue set by pressing or dragging along the slider: the fill
// rect's anchors follow the value along the direction and the handle rect sits at it; both are
// measured in the handle's parent rect (else the fill's parent, else the slider's own rect).
// With wholeNumbers the value is rounded. onValueChanged tells the new value, only when it
// changes (a new range that clamps it does). Main thread only.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    [[nodiscard]] float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    [[nodiscard]] float minValue() const { return minValue_; }
    void SetMinValue(float value);
    [[nodiscard]] float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    [[nodiscard]] Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    // 0..1 along the range.
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float normalized) { SetValue(Lerp(minValue_, maxValue_, Clamp01(normalized))); }

    [[nodiscard]] engine::GameObject* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(engine::GameObject* fill);
    [[nodiscard]] engine::GameObject* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(engine::GameObject* handle);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnCloned(const engine::CloneMap& copies) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    [[nodiscard]] float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateFromPointer(Vec2 screen);
    [[nodiscard]] bool vertical() const;
    [[nodiscard]] bool reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    engine::Handle<engine::GameObject> fillRect_;
    engine::Handle<engine::GameObject> handleRect_;
};

} // namespace platform::ui
