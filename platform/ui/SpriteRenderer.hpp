#pragma once

#include "platform/engine/Colored.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Drawable.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/SpriteRef.hpp"

#include <string>
#include <string_view>

namespace platform::ui {

// Told when a sprite renderer on its object comes into or leaves the camera's view.
class VisibilityHandler {
public:
    virtual ~VisibilityHandler() = default;
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;
};

// A sprite of the sea (fish, bullets, coins): drawn at its native size in world units around
// its pivot, in the object's sorting layer and order, through the camera. Visibility is worked
// out every frame from its bounds against the camera's view, also while the renderer is
// disabled, and the active and enabled VisibilityHandler components on its object hear each
// change; an inactive object is not visible. The catalogue is read when the sprite is set. Main thread only.
class SpriteRenderer : public engine::Component, public engine::Drawable, public engine::Colored {
public:
    [[nodiscard]] const std::string& sprite() const { return sprite_.name(); }
    void SetSprite(std::string_view name);
    void SetSprite(std::string_view name, const engine::Sprite& sprite) { sprite_.Set(name, sprite); }
    [[nodiscard]] bool hasSprite() const { return sprite_.found(); }

    [[nodiscard]] Color color() const override { return color_; }
    void SetColor(const Color& color) override { color_ = color; }
    [[nodiscard]] bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    [[nodiscard]] bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // The sprite's box in local units; empty without a sprite.
    [[nodiscard]] Rect localBounds() const;
    [[nodiscard]] bool isVisible() const { return visible_; }
    // The Ui's side: the part of the world the camera shows this frame.
    void UpdateVisibility(const Rect& visibleWorld);

    void Draw(engine::DrawContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SpriteRef sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    bool visible_ = false;
};

} // namespace platform::ui
