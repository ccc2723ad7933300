#include "platform/sdl/SoftwareRasterizer.hpp"

#include "platform/sdl/TexelSpan.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

namespace platform::sdl {
namespace {

using detail::ContiguousTexels;
using detail::FractionBits;
using detail::One;
using detail::SameTexel;
using detail::SteppedTexels;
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

// The texel position under the centre of pixel (x, y), in 16.16 fixed point:
// u = u0 + x * uPerX + y * uPerY, and v alike. Stepping by whole pixels keeps every row of a
// quad on one grid, so neighbouring rows never disagree by a rounding.
struct TexelMap {
    std::int64_t u0 = 0;
    std::int64_t v0 = 0;
    std::int64_t uPerX = 0;
    std::int64_t vPerX = 0;
    std::int64_t uPerY = 0;
    std::int64_t vPerY = 0;
};

std::int64_t Fixed(double value) {
    constexpr double Bound = 4.0 * Far * static_cast<double>(One);
    return std::llround(std::clamp(value * static_cast<double>(One), -Bound, Bound));
}

TexelMap ToTexels(const UvMap& map, const SoftwareTexture& texture) {
    const auto width = static_cast<double>(texture.Width());
    const auto height = static_cast<double>(texture.Height());
    const double u = map.origin.x + 0.5 * (static_cast<double>(map.perX.x) + map.perY.x);
    const double v = map.origin.y + 0.5 * (static_cast<double>(map.perX.y) + map.perY.y);
    return {Fixed(u * width),           Fixed(v * height),         Fixed(map.perX.x * width),
            Fixed(map.perX.y * height), Fixed(map.perY.x * width), Fixed(map.perY.y * height)};
}

struct Paint {
    const SoftwareTexture* texture = nullptr;
    std::uint32_t plain = 0; // the colour premultiplied, for quads without a texture
    bool tinted = false;     // a colour other than opaque white
    detail::Tint tint;
    TexelMap map;
};

// count pixels from out on, from the texels.
template <class Texels>
void PaintSpan(std::uint8_t* out, int count, Texels texels, const Paint& paint) {
    if (paint.tinted) {
        detail::ComposeRow<true>(out, count, texels, paint.tint);
    } else {
        detail::ComposeRow<false>(out, count, texels, paint.tint);
    }
}

std::uint8_t* PixelAddress(Picture& target, int x, int y) {
    return target.rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) + static_cast<std::size_t>(x)) * 4u;
}

// The position moves along a line, so a span whose ends are inside the texture is inside.
bool Inside(std::int64_t first, std::int64_t last, int size) {
    const std::int64_t end = std::int64_t{size} << FractionBits;
    return first >= 0 && last >= 0 && first < end && last < end;
}

// Texel columns rising by exactly one per pixel: between 0 and 2 texels per step the column
// rises by 0 or 1 (1 or 2) each step, so the ends tell.
bool OneTexelPerPixel(std::int64_t first, std::int64_t last, std::int64_t step, int count) {
    return step > 0 && step < 2 * One && (last >> FractionBits) - (first >> FractionBits) == count - 1;
}

// Asks for the target pixels of the next row while this one is drawn: quads are small and
// scattered over a target larger than the caches, and rows of pixels lie far apart in memory,
// so each row would otherwise start by waiting for memory.
void PrefetchBelow(Picture& target, int x, int y, int count) {
    if (y + 1 >= target.height) {
        return;
    }
    const std::uint8_t* below = PixelAddress(target, x, y + 1);
    for (int byte = 0; byte < count * 4; byte += 64) {
        __builtin_prefetch(below + byte, 1);
    }
}

// The same for the texels a turned quad's next row will read: every sixteenth, clamped
// into the texture.
void PrefetchTexelsBelow(const SoftwareTexture& texture, const TexelMap& map, std::int64_t u, std::int64_t v,
                         int count) {
    const std::int64_t maxU = texture.Width() - 1;
    const std::int64_t maxV = texture.Height() - 1;
    u += map.uPerY;
    v += map.vPerY;
    for (int pixel = 0; pixel < count; pixel += 16, u += 16 * map.uPerX, v += 16 * map.vPerX) {
        const std::int64_t column = std::clamp<std::int64_t>(u >> FractionBits, 0, maxU);
        const std::int64_t row = std::clamp<std::int64_t>(v >> FractionBits, 0, maxV);
        __builtin_prefetch(texture.Row(static_cast<int>(row)) + column);
    }
}

// Pixels [x0, x1) of row y.
void PaintRow(Picture& target, const Paint& paint, int y, int x0, int x1) {
    std::uint8_t* out = PixelAddress(target, x0, y);
    const int count = x1 - x0;
    PrefetchBelow(target, x0, y, count);
    if (paint.texture == nullptr) {
        detail::ComposeRow<false>(out, count, SameTexel(paint.plain), paint.tint);
        return;
    }
    const SoftwareTexture& texture = *paint.texture;
    const TexelMap& map = paint.map;
    const std::int64_t u = map.u0 + x0 * map.uPerX + y * map.uPerY;
    const std::int64_t v = map.v0 + x0 * map.vPerX + y * map.vPerY;
    const std::int64_t lastU = u + map.uPerX * (count - 1);
    const std::int64_t lastV = v + map.vPerX * (count - 1);
    if (!Inside(u, lastU, texture.Width()) || !Inside(v, lastV, texture.Height())) {
        PaintSpan(out, count, SteppedTexels<true>(texture, u, v, map.uPerX, map.vPerX), paint);
        return;
    }
    const std::int64_t row = v >> FractionBits;
    if (std::abs(map.vPerX) < One && (lastV >> FractionBits) == row && OneTexelPerPixel(u, lastU, map.uPerX, count)) {
        PaintSpan(out, count, ContiguousTexels(texture.Row(static_cast<int>(row)) + (u >> FractionBits)), paint);
    } else {
        PrefetchTexelsBelow(texture, map, u, v, count);
        PaintSpan(out, count, SteppedTexels<false>(texture, u, v, map.uPerX, map.vPerX), paint);
    }
}

// An upright (perhaps mirrored) sprite: every row reads the same texel columns, so they are
// checked once, and each row only finds its texel row.
void PaintUprightRect(Picture& target, const Paint& paint, const PixelRect& area) {
    const SoftwareTexture& texture = *paint.texture;
    const TexelMap& map = paint.map;
    const int count = area.width;
    const std::int64_t u = map.u0 + area.x * map.uPerX;
    const std::int64_t lastU = u + map.uPerX * (count - 1);
    const bool columnsInside = Inside(u, lastU, texture.Width());
    const bool contiguous = OneTexelPerPixel(u, lastU, map.uPerX, count);
    const std::int64_t end = std::int64_t{texture.Height()} << FractionBits;
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::uint8_t* out = PixelAddress(target, area.x, y);
        PrefetchBelow(target, area.x, y, count);
        const std::int64_t v = map.v0 + y * map.vPerY;
        if (!columnsInside || v < 0 || v >= end) {
            PaintSpan(out, count, SteppedTexels<true>(texture, u, v, map.uPerX, 0), paint);
        } else if (contiguous) {
            PaintSpan(out, count,
                      ContiguousTexels(texture.Row(static_cast<int>(v >> FractionBits)) + (u >> FractionBits)), paint);
        } else {
            PaintSpan(out, count, SteppedTexels<false>(texture, u, v, map.uPerX, 0), paint);
        }
    }
}

// The pixels whose centres lie in [left, right) x [top, bottom), within the clip.
PixelRect CoveredPixels(float left, float top, float right, float bottom, const PixelRect& clip) {
    const int x0 = std::max(clip.x, static_cast<int>(std::ceil(left - 0.5f)));
    const int x1 = std::min(clip.x + clip.width, static_cast<int>(std::ceil(right - 0.5f)));
    const int y0 = std::max(clip.y, static_cast<int>(std::ceil(top - 0.5f)));
    const int y1 = std::min(clip.y + clip.height, static_cast<int>(std::ceil(bottom - 0.5f)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A quad whose sides are level and plumb: one span for every row.
void FillRect(Picture& target, const std::array<Vec2, 4>& corners, const Paint& paint, const PixelRect& clip) {
    const PixelRect area =
        CoveredPixels(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                      std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y), clip);
    if (area.width == 0 || area.height == 0) {
        return;
    }
    if (paint.texture != nullptr && paint.map.uPerY == 0 && paint.map.vPerX == 0) {
        PaintUprightRect(target, paint, area);
        return;
    }
    for (int y = area.y; y < area.y + area.height; ++y) {
        PaintRow(target, paint, y, area.x, area.x + area.width);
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
        if (x0 < x1) {
            PaintRow(target, paint, y, x0, x1);
        }
    }
}

bool IsLevelRect(const std::array<Vec2, 4>& c) {
    return (c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x) ||
           (c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y);
}

bool IsParallelogram(const std::array<Vec2, 4>& c) {
    const Vec2 gap = (c[0] + c[2]) - (c[1] + c[3]);
    const float size = std::abs(c[2].x - c[0].x) + std::abs(c[2].y - c[0].y) + 1.0f;
    return std::abs(gap.x) + std::abs(gap.y) <= 1e-4f * size;
}

// a + (b - a) * x, exactly b at x = 1 (and a at x = 0), so an edge left whole keeps its corners.
Vec2 Lerp(Vec2 a, Vec2 b, float x) { return x >= 1.0f ? b : a + (b - a) * x; }

// Where [from, to) of texels lies along a side whose ends map to the texel positions
// first and last, as fractions of the side clamped to [0, 1], in order along the side.
std::array<float, 2> SideFractions(double first, double last, int from, int to) {
    const double a = std::clamp((from - first) / (last - first), 0.0, 1.0);
    const double b = std::clamp((to - first) / (last - first), 0.0, 1.0);
    return {static_cast<float>(std::min(a, b)), static_cast<float>(std::max(a, b))};
}

// Where an upright rectangle of uvs lies in the texture: the texel positions of corners 0 and
// 1 (u) and 0 and 3 (v), and the texels they span.
struct TexelArea {
    double u0 = 0;
    double u1 = 0;
    double v0 = 0;
    double v1 = 0;
    PixelRect texels;
};

// nullopt when the uvs are not an upright rectangle of some size (or lie far off).
std::optional<TexelArea> TexelAreaOf(const SoftwareTexture& texture, const std::array<Vec2, 4>& uvs) {
    if (uvs[0].y != uvs[1].y || uvs[1].x != uvs[2].x || uvs[2].y != uvs[3].y || uvs[3].x != uvs[0].x) {
        return std::nullopt;
    }
    TexelArea area{.u0 = static_cast<double>(uvs[0].x) * texture.Width(),
                   .u1 = static_cast<double>(uvs[1].x) * texture.Width(),
                   .v0 = static_cast<double>(uvs[0].y) * texture.Height(),
                   .v1 = static_cast<double>(uvs[3].y) * texture.Height(),
                   .texels = {}};
    for (const double position : {area.u0, area.u1, area.v0, area.v1}) {
        if (!(std::abs(position) < Far)) {
            return std::nullopt;
        }
    }
    if (area.u0 == area.u1 || area.v0 == area.v1) {
        return std::nullopt;
    }
    const int left = static_cast<int>(std::floor(std::min(area.u0, area.u1)));
    const int right = static_cast<int>(std::ceil(std::max(area.u0, area.u1)));
    const int top = static_cast<int>(std::floor(std::min(area.v0, area.v1)));
    const int bottom = static_cast<int>(std::ceil(std::max(area.v0, area.v1)));
    area.texels = {left, top, right - left, bottom - top};
    return area;
}

// A sprite's margins are clear texels, which draw nothing, but a turned sprite pays for them
// texel by texel: the parallelogram is cut down to the part whose texels hold ink, one texel
// wider on each side so rounding between the polygon and the texel stepping never drops a
// pixel that samples ink (the texel map stays the whole quad's). The quad unchanged when its
// uvs are not an upright rectangle inside the texture or it has no margins; nullopt when it
// holds no ink.
std::optional<std::array<Vec2, 4>> InkedCorners(const SoftwareTexture& texture, const std::array<Vec2, 4>& corners,
                                                const std::array<Vec2, 4>& uvs) {
    const std::optional<TexelArea> area = TexelAreaOf(texture, uvs);
    if (!area) {
        return corners;
    }
    const PixelRect& texels = area->texels;
    if (texels.x < 0 || texels.y < 0 || texels.x + texels.width > texture.Width() ||
        texels.y + texels.height > texture.Height()) {
        return corners; // past the edge, the edge's texels repeat outwards
    }
    // Ink in the ring just outside counts too: rounding may sample it at the quad's edge.
    const PixelRect ink = texture.Ink({texels.x - 1, texels.y - 1, texels.width + 2, texels.height + 2}).bounds;
    if (ink.width == 0) {
        return std::nullopt;
    }
    const int left = std::max(texels.x, ink.x - 1);
    const int right = std::min(texels.x + texels.width, ink.x + ink.width + 1);
    const int top = std::max(texels.y, ink.y - 1);
    const int bottom = std::min(texels.y + texels.height, ink.y + ink.height + 1);
    if (PixelRect{left, top, right - left, bottom - top} == texels) {
        return corners;
    }
    const auto [s0, s1] = SideFractions(area->u0, area->u1, left, right);
    const auto [t0, t1] = SideFractions(area->v0, area->v1, top, bottom);
    const auto at = [&corners](float s, float t) {
        return Lerp(Lerp(corners[0], corners[1], s), Lerp(corners[3], corners[2], s), t);
    };
    return std::array<Vec2, 4>{at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
}

Paint PaintOf(const SoftwareTexture* texture, Rgba8 color) {
    const std::uint32_t premultiplied = PremultipliedWord(color);
    Paint paint{.texture = texture,
                .plain = premultiplied,
                .tinted = color != Rgba8{255, 255, 255, 255},
                .tint = {.color = lanes::Splat(premultiplied), .opaque = color[3] == 255},
                .map = {}};
    return paint;
}

} // namespace

void RasterizeQuad(Picture& target, const SoftwareTexture* texture, const std::array<Vec2, 4>& corners,
                   const std::array<Vec2, 4>& uvs, Rgba8 color, const PixelRect& clip) {
    if (color[3] == 0 || !WellFormed(target) || (texture != nullptr && texture->Empty())) {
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
    Paint paint = PaintOf(texture, color);
    const auto fill = [&](std::span<const Vec2> points, const std::optional<UvMap>& map) {
        if (!map) {
            return;
        }
        if (texture != nullptr) {
            paint.map = ToTexels(*map, *texture);
        }
        FillConvex(target, points, paint, bounds);
    };
    if (IsParallelogram(corners)) {
        const auto map = MapOf(corners[0], corners[1], corners[3], uvs[0], uvs[1], uvs[3]);
        if (!map) {
            return;
        }
        if (texture != nullptr) {
            paint.map = ToTexels(*map, *texture);
        }
        if (IsLevelRect(corners)) {
            FillRect(target, corners, paint, bounds);
            return;
        }
        // Upright rows skip clear texels four at a time from memory; a turned row fetches
        // each texel, margins included.
        const std::optional<std::array<Vec2, 4>> inked =
            texture != nullptr ? InkedCorners(*texture, corners, uvs) : corners;
        if (inked) {
            FillConvex(target, *inked, paint, bounds);
        }
        return;
    }
    for (const std::array<std::size_t, 3> triangle : {std::array<std::size_t, 3>{0, 1, 2}, {0, 2, 3}}) {
        const std::array<Vec2, 3> points{corners[triangle[0]], corners[triangle[1]], corners[triangle[2]]};
        fill(points, MapOf(points[0], points[1], points[2], uvs[triangle[0]], uvs[triangle[1]], uvs[triangle[2]]));
    }
}

bool HidesTarget(const Picture& target, const SoftwareTexture& texture, const std::array<Vec2, 4>& corners,
                 const std::array<Vec2, 4>& uvs, Rgba8 color) {
    if (color[3] != 255 || !IsLevelRect(corners) || texture.Empty()) {
        return false;
    }
    const float left = std::min(corners[0].x, corners[2].x);
    const float right = std::max(corners[0].x, corners[2].x);
    const float top = std::min(corners[0].y, corners[2].y);
    const float bottom = std::max(corners[0].y, corners[2].y);
    if (!(left <= 0 && top <= 0 && right >= static_cast<float>(target.width) &&
          bottom >= static_cast<float>(target.height))) {
        return false;
    }
    // Every pixel centre lies half a pixel or more inside the quad, so it samples a texel of
    // the uvs' area.
    const std::optional<TexelArea> area = TexelAreaOf(texture, uvs);
    return area && texture.Ink(area->texels).opaque;
}

} // namespace platform::sdl
