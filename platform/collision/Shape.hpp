#pragma once

#include "platform/collision/Point.hpp"

namespace platform::collision {

enum class ShapeKind { Circle, Polygon };

// The placement every shape shares: a position, a rotation kept both in degrees and in
// radians, and a scale. Every setter recomposes the transform at once (also when the value
// does not change) and tells the shape, so cached world geometry is rebuilt on next use.
// Not synchronised: a shape belongs to the thread that steps its world.
class Shape {
public:
    virtual ~Shape() = default;

    [[nodiscard]] virtual ShapeKind Kind() const = 0;

    [[nodiscard]] double X() const { return x_; }
    [[nodiscard]] double Y() const { return y_; }
    void SetX(double x);
    void SetY(double y);

    // Rotation in degrees, counter-clockwise.
    [[nodiscard]] double Rotation() const { return rotationDegrees_; }
    void SetRotation(double degrees);
    // The radian twin of SetRotation; returns the rotation in degrees.
    double set_rotation_rad(double radians);
    [[nodiscard]] double RotationRad() const { return rotationRadians_; }

    [[nodiscard]] double ScaleX() const { return scaleX_; }
    [[nodiscard]] double ScaleY() const { return scaleY_; }
    void SetScale(double scaleX, double scaleY);

protected:
    Shape(double x, double y) : x_(x), y_(y) {}
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;

    // A local point under the current transform: scaled, rotated, then moved.
    [[nodiscard]] Point ToWorld(Point local) const;

    // Called after every transform change: the transform is already recomposed.
    virtual void OnTransformChanged() {}

private:
    // The rotation in radians with the sine and cosine the transform uses.
    void SetRadians(double radians);

    double x_ = 0;
    double y_ = 0;
    double rotationDegrees_ = 0;
    double rotationRadians_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double cos_ = 1;
    double sin_ = 0;
};

} // namespace platform::collision
