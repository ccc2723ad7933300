#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/RaycastTarget.hpp"

#include <cstdint>

namespace platform::ui {

// Where the pointer hits an object that has no graphic of its own to hit (a fish, the table's
// background): a rectangle or a circle in the object's local units, centred at offset. It is
// hit in the draw order of its object (its sorting layer and order). Main thread only.
class HitArea : public engine::Component, public RaycastTarget {
public:
    enum class Shape : std::uint8_t { Rectangle, Circle };

    [[nodiscard]] Shape shape() const { return shape_; }
    void SetShape(Shape shape) { shape_ = shape; }
    [[nodiscard]] Vec2 size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    [[nodiscard]] Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    [[nodiscard]] const engine::Component& hitComponent() const override { return *this; }
    [[nodiscard]] bool acceptsHits() const override { return true; }
    [[nodiscard]] bool ContainsLocal(Vec2 local) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Shape shape_ = Shape::Rectangle;
    Vec2 size_{100, 100};
    float radius_ = 50.0f;
    Vec2 offset_;
};

} // namespace platform::ui
