#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/UiEvent.hpp"

#include <cstdint>

namespace platform::ui {

// A view onto content larger than it (lists, chat, charts): the content's anchored position
// moves inside the viewport (by default the scroll rect's own object) when the player drags it
// or turns the wheel over it, along the allowed axes. Movement past the edges is elastic
// (springs back in about elasticity seconds), clamped, or unrestricted; after a drag the
// content glides on (inertia), slowing by decelerationRate per second. A wheel line moves it
// scrollSensitivity units. Content smaller than the viewport sits by its pivot.
//
// The normalized position is 0..1 per axis: 0 shows the left / bottom end, 1 the right / top.
// onValueChanged tells it whenever the content moved. Nothing outside the viewport is drawn or
// hit when the viewport has a RectMask (the scene gives it one). Gliding and springing run in
// LateUpdate on the frame's unscaled time. Main thread only.
class ScrollRect : public engine::Component,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

    UiEvent<Vec2> onValueChanged;

    [[nodiscard]] engine::GameObject* content() const { return content_.Get(); }
    void SetContent(engine::GameObject* content);
    [[nodiscard]] engine::GameObject* viewport() const;
    void SetViewport(engine::GameObject* viewport);
    [[nodiscard]] bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    [[nodiscard]] bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    [[nodiscard]] MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    [[nodiscard]] float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds);
    [[nodiscard]] bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    [[nodiscard]] float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate);
    [[nodiscard]] float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units);

    [[nodiscard]] Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    [[nodiscard]] float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    [[nodiscard]] float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }
    // Units per second of the glide.
    [[nodiscard]] Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    void OnInitializePotentialDrag(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;
    void OnCloned(const engine::CloneMap& copies) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min;
        Vec2 max;
        [[nodiscard]] Vec2 size() const { return max - min; }
    };

    // In the viewport's local units.
    [[nodiscard]] Bounds ViewBounds() const;
    [[nodiscard]] Bounds ContentBounds() const;
    // How far the content, moved by delta, must move back to be inside the limits.
    [[nodiscard]] Vec2 Offset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalized(int axis, float position);
    [[nodiscard]] bool PointerInViewport(Vec2 screen, Vec2& local) const;
    void TellIfMoved();

    engine::Handle<engine::GameObject> content_;
    engine::Handle<engine::GameObject> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 40.0f;

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 velocity_;
    Vec2 lastPosition_;
    bool hasLastPosition_ = false;
    Vec2 lastNormalized_;
};

} // namespace platform::ui
