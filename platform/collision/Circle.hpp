#pragma once

#include "platform/collision/Shape.hpp"

namespace platform::collision {

// A circle centred on the shape's position. Only the x scale applies to the radius.
class Circle final : public Shape {
public:
    Circle(double x, double y, double radius) : Shape(x, y), radius_(radius) {}

    [[nodiscard]] ShapeKind Kind() const override { return ShapeKind::Circle; }
    [[nodiscard]] double Radius() const { return radius_; }
    // Radius x scale; the tests use its magnitude, so a negative value acts as its opposite.
    [[nodiscard]] double TransformedRadius() const { return radius_ * ScaleX(); }

private:
    double radius_;
};

} // namespace platform::collision
