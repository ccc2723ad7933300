/*
 * Draws one sprite as a textured quad and tells its object's handlers when it enters or leaves the
 * camera's view. Awake enters the renderer in the Ui's list and OnDestroy takes it out.
 * UpdateVisibility and Draw both start from localBounds, so the tested box is the drawn one, but
 * Draw does not consult visible_.
 */
#include "platform/ui/SpriteRenderer.hpp"

#include "platform/engine/DrawContext.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Ui.hpp"

#include <utility>

namespace platform::ui {

void SpriteRenderer::SetSprite(std::string_view name) {
    sprite_.Set(name, engine().sprites(), "SpriteRenderer \"" + gameObject().name() + "\"");
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite_.found()) {
        return {};
    }
    const engine::Sprite& sprite = sprite_.sprite();
    // Places the pivot at the local origin: a 100 by 50 sprite with pivot (0.5, 0.5) gets a box
    // starting at (-50, -25).
    return {-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y, sprite.size.x, sprite.size.y};
}

void SpriteRenderer::UpdateVisibility(const Rect& visibleWorld) {
    bool now = false;
    if (gameObject().activeInHierarchy() && sprite_.found()) {
        const Rect bounds = MappedBounds(transform().WorldMatrix(), localBounds());
        // The comparisons include equality, so a box that just touches the view's edge counts as
        // visible.
        now = bounds.x <= visibleWorld.x + visibleWorld.width && bounds.x + bounds.width >= visibleWorld.x &&
              bounds.y <= visibleWorld.y + visibleWorld.height && bounds.y + bounds.height >= visibleWorld.y;
    }
    if (now == visible_) {
        return;
    }
    // Stored before the handlers run, so isVisible() already gives the new answer inside them.
    visible_ = now;
    for (const auto& component : gameObject().components()) {
        auto* handler = dynamic_cast<VisibilityHandler*>(component.get());
        if (handler != nullptr && component->isActiveAndEnabled()) {
            if (now) {
                handler->OnBecameVisible();
            } else {
                handler->OnBecameInvisible();
            }
        }
    }
}

void SpriteRenderer::Draw(engine::DrawContext& context) {
    if (!sprite_.found()) {
        return;
    }
    Color drawn = color_;
    drawn.a *= context.alpha();
    if (drawn.a <= 0.0f) {
        return;
    }
    const engine::Sprite& sprite = sprite_.sprite();
    auto corners = TopDownCorners(localBounds());
    // Flipping swaps corner positions while the texture coordinates below keep their order, so the
    // mirrored picture fills the same box. The swaps rely on the corners running top left, top
    // right, bottom right, bottom left.
    if (flipX_) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    if (flipY_) {
        std::swap(corners[0], corners[3]);
        std::swap(corners[1], corners[2]);
    }
    const Affine2& map = context.toScreen();
    const Rect& uv = sprite.uv;
    context.list().AddQuad({.texture = sprite.texture,
                            .corners = {map.Apply(corners[0]), map.Apply(corners[1]), map.Apply(corners[2]),
                                        map.Apply(corners[3])},
                            .uvs = {Vec2{uv.x, uv.y}, Vec2{uv.x + uv.width, uv.y},
                                    Vec2{uv.x + uv.width, uv.y + uv.height}, Vec2{uv.x, uv.y + uv.height}},
                            .color = drawn});
}

void SpriteRenderer::Awake() {
    if (Ui* ui = Ui::Of(engine())) {
        // The list is given this object's own pointer, so OnDestroy must remove it before the
        // object goes away.
        ui->spriteRenderers().Add(this);
    }
}

void SpriteRenderer::OnDestroy() {
    if (Ui* ui = Ui::Of(engine())) {
        ui->spriteRenderers().Remove(this);
    }
}

} // namespace platform::ui
