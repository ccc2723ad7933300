#pragma once

#include "platform/engine/Colored.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/DrawList.hpp"
#include "platform/engine/Drawable.hpp"
#include "platform/ui/RaycastTarget.hpp"

#include <array>

namespace platform::engine {
class DrawContext;
}

namespace platform::ui {

// The base of everything a canvas draws in its object's rect (images, labels): a colour, a
// raycast flag, and a tint that selectables and toggles set. The tint is kept apart from the
// colour so that a colour tween and a button's pressed tint do not overwrite each other; what
// is drawn is colour x tint x the alpha of the canvas groups around it.
//
// The object becomes a rect transform when the graphic wakes. Main thread only.
class Graphic : public engine::Component, public engine::Drawable, public engine::Colored, public RaycastTarget {
public:
    [[nodiscard]] Color color() const override { return color_; }
    void SetColor(const Color& color) override { color_ = color; }
    [[nodiscard]] Color tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }

    [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The rect in local units.
    [[nodiscard]] Rect rect() const;

    [[nodiscard]] const engine::Component& hitComponent() const override { return *this; }
    [[nodiscard]] bool acceptsHits() const override { return raycastTarget_; }
    [[nodiscard]] bool ContainsLocal(Vec2 local) const override { return rect().Contains(local); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // colour x tint, faded by the groups around it.
    [[nodiscard]] Color DrawColor(const engine::DrawContext& context) const;
    // A quad of local corners (top left, top right, bottom right, bottom left) mapped to the
    // screen.
    static void EmitQuad(engine::DrawContext& context, const std::array<Vec2, 4>& localCorners,
                         const std::array<Vec2, 4>& uvs, const Color& color, engine::TextureId texture);

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace platform::ui
