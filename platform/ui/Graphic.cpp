/*
 * Registers a graphic for raycasts while it is enabled, and supplies the colour and screen mapping
 * that derived graphics draw with.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/engine/DrawContext.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Ui.hpp"

namespace platform::ui {

Rect Graphic::rect() const { return transform().rect(); }

void Graphic::Awake() { transform().MakeRect(); }

void Graphic::OnEnable() {
    // Without a Ui for this engine the graphic is simply not registered.
    if (Ui* ui = Ui::Of(engine())) {
        ui->raycastTargets().Add(this);
    }
}

void Graphic::OnDisable() {
    if (Ui* ui = Ui::Of(engine())) {
        // Takes back the pointer that OnEnable added.
        ui->raycastTargets().Remove(this);
    }
}

Color Graphic::DrawColor(const engine::DrawContext& context) const {
    Color drawn = color_ * tint_;
    // Group alpha fades only the alpha channel: colour alpha 0.5, tint alpha 1 and group alpha 0.5
    // give 0.25.
    drawn.a *= context.alpha();
    return drawn;
}

void Graphic::EmitQuad(engine::DrawContext& context, const std::array<Vec2, 4>& localCorners,
                       const std::array<Vec2, 4>& uvs, const Color& color, engine::TextureId texture) {
    const Affine2& map = context.toScreen();
    context.list().AddQuad({.texture = texture,
                            .corners = {map.Apply(localCorners[0]), map.Apply(localCorners[1]),
                                        map.Apply(localCorners[2]), map.Apply(localCorners[3])},
                            .uvs = uvs,
                            .color = color});
}

} // namespace platform::ui
