/*
 * Does in-place float arithmetic on a pair of coordinates and converts the pair to text and JSON.
 * Overloads that take a Vector forward to those that take coordinates, so both give the same
 * result. Nothing is cached: length, distance and angle are computed from X and Y at each call.
 */
#include "world/Vector.hpp"

#include "messaging/json/JSONObject.hpp"
#include "messaging/json/NumberText.hpp"
#include "world/Util.hpp"

#include <cmath>

namespace RozIz::Libs {

Vector& Vector::Set(float x, float y) {
    X = x;
    Y = y;
    return *this;
}

Vector& Vector::Set(const Vector& v) { return Set(v.X, v.Y); }

// The coordinates are passed on by value, so v.Add(v) doubles both.
Vector& Vector::Add(const Vector& v) { return Add(v.X, v.Y); }

Vector& Vector::Add(float x, float y) {
    X += x;
    Y += y;
    return *this;
}

Vector& Vector::Mul(float k) {
    X *= k;
    Y *= k;
    return *this;
}

Vector& Vector::Rotate(float rad) {
    const float c = Util::Cos(rad);
    const float s = Util::Sin(rad);
    // Both old coordinates are kept, because the second assignment would otherwise read the
    // already rotated X.
    const float x = X;
    const float y = Y;
    X = c * x - s * y;
    Y = s * x + c * y;
    return *this;
}

Vector& Vector::Normalize() {
    const double length = std::sqrt(static_cast<double>(SquareLength()));
    X = static_cast<float>(static_cast<double>(X) / length);
    Y = static_cast<float>(static_cast<double>(Y) / length);
    return *this;
}

float Vector::SquareLength() const { return X * X + Y * Y; }

float Vector::SquareDistance(float x, float y) const {
    const float dx = X - x;
    const float dy = Y - y;
    return dx * dx + dy * dy;
}

float Vector::SquareDistance(const Vector& v) const { return SquareDistance(v.X, v.Y); }

float Vector::Dot(const Vector& v) const { return X * v.X + Y * v.Y; }

float Vector::perpDot(const Vector& v) const { return X * v.Y - Y * v.X; }

// Against Right, perpDot gives -Y and Dot gives X, hence the minus sign: (0, 1) yields -atan2(-1,
// 0), which is pi/2.
float Vector::GetAngle() const {
    return static_cast<float>(-std::atan2(static_cast<double>(perpDot(Right)), static_cast<double>(Dot(Right))));
}

std::string Vector::ToString() const {
    return Kestrum::NumberText::FormatFloat(X) + " " + Kestrum::NumberText::FormatFloat(Y);
}

Kestrum::NodeRef Vector::ToJson() const {
    auto object = Kestrum::JSONObject::Make();
    object->Add("x", X);
    object->Add("y", Y);
    return object;
}

void Vector::ParseJson(const Kestrum::NodeRef& data) {
    X = data["x"]->AsFloat();
    Y = data["y"]->AsFloat();
}

} // namespace RozIz::Libs
