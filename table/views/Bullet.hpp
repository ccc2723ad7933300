#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "world/Config.hpp"
#include "world/RozIzBullet.hpp"

namespace RozIz::client {

// The view of one pooled bullet of the client world: shown when the world takes the bullet
// from its pool, hidden when it goes back, and while shown it follows the bullet, points along
// its flight while it may still bounce, grows with its hit circle and shows the room's picture
// of its type. A type the room's picture list has no entry for keeps the picture it has. Made
// once per table visit; never changes the world. Main thread only; refreshed by WorldViews.
class Bullet final : public platform::ui::Controller {
public:
    // Scene part: the picture, on the view's own object.
    platform::engine::Handle<platform::ui::SpriteRenderer> Sprite;
    // Scene field: the hit-circle radius at which the picture has scale 1 (world units).
    float startRadius = 10.0f;

    // The bullet drawn; set by Bind, owned by the world (which outlives every refresh).
    RozIz::Libs::RozIzBullet* Data = nullptr;
    // The type whose picture is shown.
    RozIz::Libs::Config::BulletType type = RozIz::Libs::Config::BulletType::Basic;

    // Binds the view to its bullet and places it where the bullet is.
    void Bind(RozIz::Libs::RozIzBullet& data);
    // The per-frame refresh from the world, while shown.
    void fetchData();
};

} // namespace RozIz::client
