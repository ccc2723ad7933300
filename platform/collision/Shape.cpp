/*
 * Places a shape's local points in the world by scaling, rotating, then translating them. The sine
 * and cosine are computed once per rotation change, so ToWorld does no trigonometry for each
 * point.
 */
#include "platform/collision/Shape.hpp"

#include <cmath>
#include <numbers>

namespace platform::collision {

void Shape::SetX(double x) {
    x_ = x;
    OnTransformChanged();
}

void Shape::SetY(double y) {
    y_ = y;
    OnTransformChanged();
}

void Shape::SetRotation(double degrees) {
    rotationDegrees_ = degrees;
    SetRadians(degrees * std::numbers::pi / 180);
}

double Shape::set_rotation_rad(double radians) {
    SetRadians(radians);
    rotationDegrees_ = radians * 180 / std::numbers::pi;
    return rotationDegrees_;
}

void Shape::SetScale(double scaleX, double scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    OnTransformChanged();
}

Point Shape::ToWorld(Point local) const {
    const double sx = local.x * scaleX_;
    const double sy = local.y * scaleY_;
    // Scale (2, 1), 90 degrees and position (10, 0) take local (1, 0) to (2, 0), (0, 2) and then
    // (10, 2), up to rounding.
    return {cos_ * sx - sin_ * sy + x_, sin_ * sx + cos_ * sy + y_};
}

void Shape::SetRadians(double radians) {
    rotationRadians_ = radians;
    cos_ = std::cos(radians);
    sin_ = std::sin(radians);
    OnTransformChanged();
}

} // namespace platform::collision
