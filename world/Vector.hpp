#pragma once

#include "messaging/json/JSONNode.hpp"

#include <string>

namespace RozIz::Libs {

// A mutable 2-D vector of two floats in world units (origin at the screen's centre, y up).
// Every mutating operation changes the vector in place and returns it, so calls chain;
// nothing but ToJson and ToString allocates. The arithmetic is single precision except
// where a member says otherwise: phone and server must round identically.
class Vector {
public:
    float X = 0;
    float Y = 0;

    // (1, 0), the reference direction of GetAngle.
    static const Vector Right;

    constexpr Vector() = default;
    constexpr Vector(float x, float y) : X(x), Y(y) {}

    Vector& Set(float x, float y);
    Vector& Set(const Vector& v);
    Vector& Add(const Vector& v);
    Vector& Add(float x, float y);
    Vector& Translate(const Vector& v) { return Add(v); }
    Vector& Translate(float x, float y) { return Add(x, y); }
    Vector& Mul(float k);
    // Counter-clockwise by rad radians, with the float sine and cosine of Util.
    Vector& Rotate(float rad);
    // To length 1: the root is taken in double and each quotient rounded to float. The
    // zero vector becomes NaN; callers check the length first.
    Vector& Normalize();

    [[nodiscard]] float SquareLength() const;
    [[nodiscard]] float SquareDistance(float x, float y) const;
    [[nodiscard]] float SquareDistance(const Vector& v) const;
    [[nodiscard]] float Dot(const Vector& v) const;
    [[nodiscard]] float perpDot(const Vector& v) const;
    // Radians in (-pi, pi] from Right, through the double-precision atan2; 0 for (0, 0).
    [[nodiscard]] float GetAngle() const;

    // "X Y" in the general number format.
    [[nodiscard]] std::string ToString() const;
    // A new object {"x", "y"} of float nodes.
    [[nodiscard]] Kestrum::NodeRef ToJson() const;
    // X and Y from "x" and "y" read as floats; a missing one reads 0 and is added to `data`
    // with 0, as the node model does. Throws Kestrum::JSONError for a value that is no number.
    void ParseJson(const Kestrum::NodeRef& data);
};

inline const Vector Vector::Right{1.0F, 0.0F};

} // namespace RozIz::Libs
