#pragma once

#include "platform/engine/SpriteCatalog.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/SpriteRef.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::ui {

// A sprite by name drawn in the object's rect, tinted by its colour; without a sprite, a
// plain colour quad. Filled images show fillAmount (0..1) of the picture: cut from one side
// (horizontal, vertical) or swept round the centre (radial, from fillOrigin, clockwise or
// not). A name the sprite catalogue does not know draws nothing (logged); the catalogue is
// read when the sprite is set, so set it again after replacing that sprite's picture.
// Main thread only.
class Image : public Graphic {
public:
    enum class Type : std::uint8_t { Simple, Filled };
    enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
    // Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
    // 2 top, 3 left.
    static constexpr int FillOriginCount = 4;

    [[nodiscard]] const std::string& sprite() const { return sprite_.name(); }
    // Empty: no sprite.
    void SetSprite(std::string_view name);
    // A sprite already looked up (an animator's frames): no catalogue lookup.
    void SetSprite(std::string_view name, const engine::Sprite& sprite);
    [[nodiscard]] bool hasSprite() const { return sprite_.found(); }
    // The sprite's size in reference pixels; zero without one.
    [[nodiscard]] Vec2 nativeSize() const { return hasSprite() ? sprite_.sprite().size : Vec2{}; }
    // Sizes the rect to the sprite (its size delta; anchors are left alone).
    void SetNativeSize();

    [[nodiscard]] Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    [[nodiscard]] FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    [[nodiscard]] int fillOrigin() const { return fillOrigin_; }
    // Out of range clamps into 0..3.
    void SetFillOrigin(int origin);
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    [[nodiscard]] bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Draws the sprite as large as fits in the rect with its own aspect, placed by the pivot.
    [[nodiscard]] bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool keep) { preserveAspect_ = keep; }

    void Draw(engine::DrawContext& context) override;

private:
    [[nodiscard]] Rect DrawRect() const;
    [[nodiscard]] Vec2 UvAt(const Rect& drawRect, Vec2 local) const;
    void EmitPolygon(engine::DrawContext& context, const Rect& drawRect, const std::array<Vec2, 4>& corners,
                     const Color& color) const;
    void DrawRadial(engine::DrawContext& context, const Rect& drawRect, const Color& color) const;

    SpriteRef sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

} // namespace platform::ui
