#include "platform/sdl/SoftwareRasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

namespace platform::sdl {
namespace {

using engine::Vec2;

constexpr float Far = 1.0e6f;

// uv at screen (x, y) = origin + x * perX + y * perY.
struct UvMap {
    Vec2 origin;
    Vec2 perX;
    Vec2 perY;
};

// The affine map taking three corners to their uvs; nullopt when they are (nearly) in line.
std::optional<UvMap> MapOf(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 t0, Vec2 t1, Vec2 t2) {
    const Vec2 e1 = p1 - p0;
    const Vec2 e2 = p2 - p0;
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (!(std::abs(det) > 1e-6f)) {
        return std::nullopt;
    }
    const Vec2 f1 = t1 - t0;
    const Vec2 f2 = t2 - t0;
    const Vec2 perX = (f1 * e2.y - f2 * e1.y) * (1.0f / det);
    const Vec2 perY = (f2 * e1.x - f1 * e2.x) * (1.0f / det);
    return UvMap{t0 - perX * p0.x - perY * p0.y, perX, perY};
}

std::uint32_t Word(Rgba8 color) {
    return std::uint32_t{color[0]} | (std::uint32_t{color[1]} << 8) | (std::uint32_t{color[2]} << 16) |
           (std::uint32_t{color[3]} << 24);
}

// Pixel arithmetic on all four channels at once, as 16-bit lanes of one small vector (GCC's
// vector extensions: SSE2 or NEON code, no intrinsics). Products of two channels fit a lane.
using Lanes = std::uint16_t __attribute__((vector_size(8)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));

// Forced inline: GCC keeps these out of line otherwise, and a call per pixel costs more than
// the pixel.
[[gnu::always_inline]] inline Lanes Widen(std::uint32_t pixel) {
    Bytes bytes;
    std::memcpy(&bytes, &pixel, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

[[gnu::always_inline]] inline std::uint32_t Narrow(Lanes lanes) {
    const Bytes bytes = __builtin_convertvector(lanes, Bytes);
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, &bytes, sizeof pixel);
    return pixel;
}

// x / 255 rounded, for x up to 255 * 255 in every lane.
[[gnu::always_inline]] inline Lanes Div255(Lanes x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Pixels are one word each in memory order R, G, B, A, moved with memcpy (never by casting
// pointers) so byte i of the word is channel i.
[[gnu::always_inline]] inline std::uint32_t Load(const std::uint8_t* at) {
    std::uint32_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}
[[gnu::always_inline]] inline void Store(std::uint8_t* at, std::uint32_t word) { std::memcpy(at, &word, sizeof word); }

// src (straight alpha, as lanes) over the pixel at out with SDL's blend mode: colour = src *
// a + dst * (1 - a), alpha = a + dst alpha * (1 - a).
[[gnu::always_inline]] inline void Put(std::uint8_t* out, Lanes src) {
    const std::uint16_t a = src[3];
    if (a == 255) {
        Store(out, Narrow(src));
    } else if (a != 0) {
        src[3] = 255; // so the alpha lane comes out as a + dst alpha * (1 - a)
        Store(out, Narrow(Div255(src * a + Widen(Load(out)) * static_cast<std::uint16_t>(255 - a))));
    }
}

[[gnu::always_inline]] inline void Put(std::uint8_t* out, std::uint32_t src) {
    if (src >= 0xFF000000u) {
        Store(out, src);
    } else if (src >= 0x01000000u) {
        Put(out, Widen(src));
    }
}

struct Paint {
    const Picture* texture;
    Rgba8 color;
    UvMap map;
};

// One row of pixels [x0, x1) at row y. Everything the loop reads is a local: stores through
// byte pointers could otherwise alias the image's fields and force reloads on every pixel.
// Clamping to the texture's edge is only paid for rows that reach past it.
template <bool Tinted, bool Clamped>
void TexturedSpan(std::uint8_t* out, const Picture& texture, Lanes color, std::int64_t u, std::int64_t v,
                  std::int64_t du, std::int64_t dv, int count) {
    const std::int64_t maxU = texture.width - 1;
    const std::int64_t maxV = texture.height - 1;
    const std::int64_t stride = texture.width;
    const std::uint8_t* const texels = texture.rgba.data();
    for (int i = 0; i < count; ++i, u += du, v += dv, out += 4) {
        std::int64_t tu = u >> 16;
        std::int64_t tv = v >> 16;
        if constexpr (Clamped) {
            tu = std::clamp<std::int64_t>(tu, 0, maxU);
            tv = std::clamp<std::int64_t>(tv, 0, maxV);
        }
        const std::uint32_t texel = Load(texels + (tv * stride + tu) * 4);
        if (texel < 0x01000000u) {
            continue; // transparent: most of a glyph's box, the margins of a sprite
        }
        if constexpr (Tinted) {
            Put(out, Div255(Widen(texel) * color));
        } else {
            Put(out, texel);
        }
    }
}

void TexturedRow(Picture& target, const Paint& paint, int y, int x0, int x1) {
    const Picture& texture = *paint.texture;
    const double yc = static_cast<double>(y) + 0.5;
    const double xc = static_cast<double>(x0) + 0.5;
    const auto width = static_cast<double>(texture.width);
    const auto height = static_cast<double>(texture.height);
    // Texel coordinates in 16.16 fixed point, stepped along the row.
    const auto fixed = [](double value) {
        constexpr double One = 65536.0;
        return static_cast<std::int64_t>(std::clamp(value * One, -4.0 * Far * One, 4.0 * Far * One));
    };
    const UvMap& map = paint.map;
    const std::int64_t u = fixed((map.origin.x + map.perX.x * xc + map.perY.x * yc) * width);
    const std::int64_t v = fixed((map.origin.y + map.perX.y * xc + map.perY.y * yc) * height);
    const std::int64_t du = fixed(map.perX.x * width);
    const std::int64_t dv = fixed(map.perX.y * height);
    const int count = x1 - x0;
    const std::int64_t lastU = u + du * (count - 1);
    const std::int64_t lastV = v + dv * (count - 1);
    const auto inside = [](std::int64_t first, std::int64_t last, int size) {
        const std::int64_t end = std::int64_t{size} << 16;
        return first >= 0 && last >= 0 && first < end && last < end;
    };
    const bool clamped = !inside(u, lastU, texture.width) || !inside(v, lastV, texture.height);
    const bool tinted = paint.color != Rgba8{255, 255, 255, 255};
    const Lanes color = Widen(Word(paint.color));
    std::uint8_t* out =
        target.rgba.data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) + static_cast<std::size_t>(x0)) * 4u;
    if (tinted) {
        clamped ? TexturedSpan<true, true>(out, texture, color, u, v, du, dv, count)
                : TexturedSpan<true, false>(out, texture, color, u, v, du, dv, count);
    } else {
        clamped ? TexturedSpan<false, true>(out, texture, color, u, v, du, dv, count)
                : TexturedSpan<false, false>(out, texture, color, u, v, du, dv, count);
    }
}

void PlainRow(Picture& target, Rgba8 color, int y, int x0, int x1) {
    const std::uint32_t word = Word(color);
    std::uint8_t* out =
        target.rgba.data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) + static_cast<std::size_t>(x0)) * 4u;
    for (int x = x0; x < x1; ++x, out += 4) {
        Put(out, word);
    }
}

// An edge read from its upper end, so two polygons sharing an edge compute the same crossing
// on every row (the left and right rule then gives each pixel to exactly one of them).
struct Edge {
    float top = 0;
    float bottom = 0;
    float xAtTop = 0;
    float slope = 0; // x per y

    [[nodiscard]] bool Crosses(float y) const { return y >= top && y < bottom; }
    [[nodiscard]] float XAt(float y) const { return xAtTop + (y - top) * slope; }
};

// Fills a convex polygon row by row, each row's span between the edges crossing the row's
// centre line.
void FillConvex(Picture& target, std::span<const Vec2> points, const Paint& paint, const PixelRect& clip) {
    std::array<Edge, 4> edges{};
    std::size_t edgeCount = 0;
    float top = points[0].y;
    float bottom = points[0].y;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 upper = points[i];
        Vec2 lower = points[(i + 1) % points.size()];
        top = std::min(top, upper.y);
        bottom = std::max(bottom, upper.y);
        if (upper.y == lower.y) {
            continue;
        }
        if (upper.y > lower.y) {
            std::swap(upper, lower);
        }
        edges[edgeCount++] = {upper.y, lower.y, upper.x, (lower.x - upper.x) / (lower.y - upper.y)};
    }
    const int rowBegin = std::max(clip.y, static_cast<int>(std::ceil(top - 0.5f)));
    const int rowEnd = std::min(clip.y + clip.height, static_cast<int>(std::ceil(bottom - 0.5f)));
    for (int y = rowBegin; y < rowEnd; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float left = Far;
        float right = -Far;
        for (std::size_t i = 0; i < edgeCount; ++i) {
            if (edges[i].Crosses(yc)) {
                const float x = edges[i].XAt(yc);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const int x0 = std::max(clip.x, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(clip.x + clip.width, static_cast<int>(std::ceil(right - 0.5f)));
        if (x0 >= x1) {
            continue;
        }
        if (paint.texture == nullptr) {
            PlainRow(target, paint.color, y, x0, x1);
        } else {
            TexturedRow(target, paint, y, x0, x1);
        }
    }
}

bool IsParallelogram(const std::array<Vec2, 4>& c) {
    const Vec2 gap = (c[0] + c[2]) - (c[1] + c[3]);
    const float size = std::abs(c[2].x - c[0].x) + std::abs(c[2].y - c[0].y) + 1.0f;
    return std::abs(gap.x) + std::abs(gap.y) <= 1e-4f * size;
}

} // namespace

void RasterizeQuad(Picture& target, const Picture* texture, const std::array<Vec2, 4>& corners,
                   const std::array<Vec2, 4>& uvs, Rgba8 color, const PixelRect& clip) {
    if (color[3] == 0 || !WellFormed(target) || (texture != nullptr && !WellFormed(*texture))) {
        return;
    }
    for (const Vec2 p : corners) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > Far || std::abs(p.y) > Far) {
            return;
        }
    }
    PixelRect bounds;
    bounds.x = std::max(0, clip.x);
    bounds.y = std::max(0, clip.y);
    bounds.width = std::min(target.width, clip.x + clip.width) - bounds.x;
    bounds.height = std::min(target.height, clip.y + clip.height) - bounds.y;
    if (bounds.width <= 0 || bounds.height <= 0) {
        return;
    }
    if (IsParallelogram(corners)) {
        if (const auto map = MapOf(corners[0], corners[1], corners[3], uvs[0], uvs[1], uvs[3])) {
            FillConvex(target, corners, {texture, color, *map}, bounds);
        }
        return;
    }
    for (const std::array<std::size_t, 3> triangle : {std::array<std::size_t, 3>{0, 1, 2}, {0, 2, 3}}) {
        const std::array<Vec2, 3> points{corners[triangle[0]], corners[triangle[1]], corners[triangle[2]]};
        if (const auto map =
                MapOf(points[0], points[1], points[2], uvs[triangle[0]], uvs[triangle[1]], uvs[triangle[2]])) {
            FillConvex(target, points, {texture, color, *map}, bounds);
        }
    }
}

} // namespace platform::sdl
