/*
 * Turns an image's rect, sprite and fill settings into textured quads. Draw first settles whether
 * anything is visible, then DrawRect gives the area of the whole picture, and the fill method
 * decides which part of that area becomes polygons. EmitPolygon takes both the whole area and the
 * part's corners, because UvAt reads texture coordinates from a point's place in the whole area; a
 * partly filled image is therefore cut, not squeezed.
 */
#include "platform/ui/Image.hpp"

#include "platform/engine/DrawContext.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

constexpr float Pi = 3.14159265358979323846f;

// Where a ray from the centre at angle degrees leaves a box of half sizes half.
Vec2 EdgePoint(Vec2 centre, Vec2 half, float degrees) {
    const float radians = degrees * Pi / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // A direction almost parallel to an axis never reaches the sides across the other axis. The
    // huge distance stands for that: it avoids dividing by zero and loses the min below.
    const float tx = std::abs(cs) > 1e-6f ? half.x / std::abs(cs) : 1e30f;
    const float ty = std::abs(sn) > 1e-6f ? half.y / std::abs(sn) : 1e30f;
    const float t = std::min(tx, ty);
    return {centre.x + cs * t, centre.y + sn * t};
}

} // namespace

void Image::SetSprite(std::string_view name) { sprite_.Set(name, engine().sprites(), "Image \"" + gameObject().name() + "\""); }

void Image::SetSprite(std::string_view name, const engine::Sprite& sprite) { sprite_.Set(name, sprite); }

void Image::SetNativeSize() {
    if (hasSprite()) {
        transform().SetSizeDelta(sprite_.sprite().size);
    }
}

void Image::SetFillOrigin(int origin) { fillOrigin_ = std::clamp(origin, 0, FillOriginCount - 1); }

// NaN and both infinities become 0, so even positive infinity empties the image instead of filling
// it.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? Clamp01(amount) : 0.0f; }

void Image::Draw(engine::DrawContext& context) {
    // Missing is not the same as having no sprite: without a sprite the code goes on and draws a
    // plain quad.
    if (sprite_.state() == SpriteRef::State::Missing) {
        return;
    }
    const Color color = DrawColor(context);
    if (color.a <= 0.0f) {
        return;
    }
    const Rect area = DrawRect();
    // A full fill takes the plain quad too, so DrawRadial only gets sweeps above 0 and below 360
    // degrees.
    if (type_ == Type::Simple || fillAmount_ >= 1.0f) {
        EmitPolygon(context, area, TopDownCorners(area), color);
        return;
    }
    if (fillAmount_ <= 0.0f) {
        return;
    }
    if (fillMethod_ == FillMethod::Radial360) {
        DrawRadial(context, area, color);
        return;
    }
    // With width 200, amount 0.25 and origin 1, the strip is 50 wide and starts 150 from the left.
    // Origins 2 and 3 cut as 0 does here.
    Rect shown = area;
    if (fillMethod_ == FillMethod::Horizontal) {
        shown.width = area.width * fillAmount_;
        if (fillOrigin_ == 1) {
            shown.x = area.x + area.width - shown.width;
        }
    } else {
        shown.height = area.height * fillAmount_;
        if (fillOrigin_ == 1) {
            shown.y = area.y + area.height - shown.height;
        }
    }
    EmitPolygon(context, area, TopDownCorners(shown), color);
}

Rect Image::DrawRect() const {
    const Rect full = rect();
    const Vec2 size = nativeSize();
    // The zero checks also cover an image without a sprite, whose native size is zero, and keep
    // the divisions below defined.
    if (!preserveAspect_ || size.x <= 0.0f || size.y <= 0.0f || full.width <= 0.0f || full.height <= 0.0f) {
        return full;
    }
    const float spriteAspect = size.x / size.y;
    const float rectAspect = full.width / full.height;
    const Vec2 pivot = transform().pivot();
    Rect fitted = full;
    // A 200x100 sprite in a 100x100 rect has aspect 2 against 1: it keeps width 100, gets height
    // 50, and with pivot.y 0.5 sits 25 above the bottom.
    if (spriteAspect > rectAspect) {
        fitted.height = full.width / spriteAspect;
        fitted.y = full.y + (full.height - fitted.height) * pivot.y;
    } else {
        fitted.width = full.height * spriteAspect;
        fitted.x = full.x + (full.width - fitted.width) * pivot.x;
    }
    return fitted;
}

Vec2 Image::UvAt(const Rect& drawRect, Vec2 local) const {
    const Rect uv = hasSprite() ? sprite_.sprite().uv : Rect{0, 0, 1, 1};
    const float u = drawRect.width != 0.0f ? (local.x - drawRect.x) / drawRect.width : 0.0f;
    const float v = drawRect.height != 0.0f ? (local.y - drawRect.y) / drawRect.height : 0.0f;
    // Local y grows upwards, texture v downwards.
    return {uv.x + u * uv.width, uv.y + (1.0f - v) * uv.height};
}

void Image::EmitPolygon(engine::DrawContext& context, const Rect& drawRect, const std::array<Vec2, 4>& corners,
                        const Color& color) const {
    const std::array<Vec2, 4> uvs{UvAt(drawRect, corners[0]), UvAt(drawRect, corners[1]), UvAt(drawRect, corners[2]),
                                  UvAt(drawRect, corners[3])};
    EmitQuad(context, corners, uvs, color, hasSprite() ? sprite_.sprite().texture : engine::NoTexture);
}

// The swept part is cut at the four axis directions from the centre; within one quarter it
// is the centre, where the sweep enters the rect's edge, the quarter's corner when the sweep
// passes it, and where it leaves: at most four points, one quad.
void Image::DrawRadial(engine::DrawContext& context, const Rect& area, const Color& color) const {
    // Degrees run counter-clockwise from the right. SetFillOrigin's clamp keeps the index inside
    // this table.
    static constexpr float OriginDegrees[FillOriginCount] = {270.0f, 0.0f, 90.0f, 180.0f};
    const Vec2 half{area.width / 2.0f, area.height / 2.0f};
    const Vec2 centre{area.x + half.x, area.y + half.y};
    const float sweep = fillAmount_ * 360.0f;
    float from = OriginDegrees[fillOrigin_];
    // A clockwise sweep is drawn counter-clockwise from its far end. Origin 2 at amount 0.5 gives
    // 90 - 180 = -90, which wraps to 270, so the sweep runs from 270 to 450.
    if (fillClockwise_) {
        from -= sweep;
    }
    while (from < 0.0f) {
        from += 360.0f;
    }
    const float to = from + sweep;
    // The corner of a quarter lies this far past its start (even quarters) or before its end.
    const float cornerOffset = std::atan2(half.y, half.x) * 180.0f / Pi;
    for (float start = from; start < to - 1e-4f;) {
        // The small addend moves a start that rounding left just under a multiple of 90 into the
        // next quarter; otherwise a sliver would be cut there.
        const float quarterEnd = (std::floor(start / 90.0f + 1e-5f) + 1.0f) * 90.0f;
        const float end = std::min(quarterEnd, to);
        const bool even = static_cast<int>(quarterEnd / 90.0f - 1.0f) % 2 == 0;
        // In a 200x100 area cornerOffset is about 26.6 degrees, so the corners of the first two
        // quarters lie at 26.6 and 153.4.
        const float corner = even ? quarterEnd - 90.0f + cornerOffset : quarterEnd - cornerOffset;
        const Vec2 first = EdgePoint(centre, half, start);
        const Vec2 last = EdgePoint(centre, half, end);
        // When the sweep doesn't pass the corner, the doubled last point makes the quad a
        // triangle.
        Vec2 middle = last;
        if (corner > start && corner < end) {
            middle = EdgePoint(centre, half, corner);
        }
        // Counter-clockwise points; the draw list takes any winding.
        EmitPolygon(context, area, {centre, first, middle, last}, color);
        start = end;
    }
}

} // namespace platform::ui
