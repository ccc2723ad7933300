#pragma once

#include <cmath>

// Plain value types shared by the scene tree, the draw list and the backends.
namespace platform::engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

// A position or scale with depth. z is kept and read back but never enters the 2-D maps.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    [[nodiscard]] constexpr Vec2 xy() const { return {x, y}; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
};

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr bool operator==(Color p, Color q) = default;
};

// Axis-aligned rectangle: x, y is the corner with the smallest coordinates.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    // The common part; empty (zero size) when they do not overlap.
    [[nodiscard]] constexpr Rect Intersection(const Rect& other) const {
        const float left = x > other.x ? x : other.x;
        const float top = y > other.y ? y : other.y;
        const float right = x + width < other.x + other.width ? x + width : other.x + other.width;
        const float bottom = y + height < other.y + other.height ? y + height : other.y + other.height;
        return {left, top, right > left ? right - left : 0.0f, bottom > top ? bottom - top : 0.0f};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A 2-D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty). A negative determinant mirrors.
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    [[nodiscard]] constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The linear part only (directions, sizes).
    [[nodiscard]] constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    [[nodiscard]] constexpr float Determinant() const { return a * d - b * c; }

    // The map that undoes this one; the identity's image when this one is singular (a zero
    // scale collapses everything, so nothing can be found back and nothing is hit).
    [[nodiscard]] Affine2 Inverse() const {
        const float det = Determinant();
        if (det == 0.0f || !std::isfinite(det)) {
            return {0, 0, 0, 0, 0, 0};
        }
        const float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    // (p * q)(x) = p(q(x)): q applies first.
    friend constexpr Affine2 operator*(const Affine2& p, const Affine2& q) {
        return {p.a * q.a + p.c * q.b, p.b * q.a + p.d * q.b,          p.a * q.c + p.c * q.d,
                p.b * q.c + p.d * q.d, p.a * q.tx + p.c * q.ty + p.tx, p.b * q.tx + p.d * q.ty + p.ty};
    }

    static constexpr Affine2 Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine2 Scale(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Affine2 Rotation(float degrees) {
        const float radians = degrees * 3.14159265358979323846f / 180.0f;
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

} // namespace platform::engine
