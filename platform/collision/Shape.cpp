#include "platform/collision/Shape.hpp"

#include <cmath>
#include <numbers>

namespace platform::collision {

void Shape::SetX(double x) {
    x_ = x;
    RefreshTransform();
}

void Shape::SetY(double y) {
    y_ = y;
    RefreshTransform();
}

void Shape::SetRotation(double degrees) {
    rotationDegrees_ = degrees;
    rotationRadians_ = degrees * std::numbers::pi / 180;
    RefreshTransform();
}

double Shape::set_rotation_rad(double radians) {
    rotationRadians_ = radians;
    RefreshTransform();
    rotationDegrees_ = radians * 180 / std::numbers::pi;
    return rotationDegrees_;
}

void Shape::SetScale(double scaleX, double scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    RefreshTransform();
}

Point Shape::ToWorld(Point local) const {
    const double sx = local.x * scaleX_;
    const double sy = local.y * scaleY_;
    return {cos_ * sx - sin_ * sy + x_, sin_ * sx + cos_ * sy + y_};
}

void Shape::RefreshTransform() {
    cos_ = std::cos(rotationRadians_);
    sin_ = std::sin(rotationRadians_);
    OnTransformChanged();
}

} // namespace platform::collision
