/*
 * Copies a world bullet's position, heading, size and picture onto its scene object. Bind only
 * places the view, and each fetchData call brings the rest up to date; before Bind it does
 * nothing.
 */
#include "table/views/Bullet.hpp"

#include "messaging/upward/Instance.hpp"
#include "platform/engine/Transform.hpp"
#include "table/views/SpritePicture.hpp"
#include "table/views/TableHost.hpp"

#include <cmath>

namespace RozIz::client {

namespace {
constexpr float DegreesPerRadian = 57.29578f;
}

void Bullet::Bind(RozIz::Libs::RozIzBullet& data) {
    Data = &data;
    type = RozIz::Libs::Config::BulletType::Basic;
    transform().SetLocalPosition(platform::engine::Vec2{data.Pos.X, data.Pos.Y});
}

void Bullet::fetchData() {
    if (Data == nullptr) {
        return;
    }
    const RozIz::Libs::RozIzBullet& bullet = *Data;
    transform().SetLocalPosition(platform::engine::Vec2{bullet.Pos.X, bullet.Pos.Y});
    // A spent bullet keeps the heading it had when it stopped bouncing.
    if (bullet.BoundTime != 0) {
        // The angle is turned from radians into degrees, so 1.5708 becomes about 90.
        transform().SetLocalRotation(bullet.V.GetAngle() * DegreesPerRadian);
    }
    const auto radius = static_cast<float>(bullet.BoundingBox.Radius());
    // A radius of 15 with a startRadius of 10 gives scale 1.5. The checks keep a zero startRadius
    // or a non-finite radius out of the scale.
    if (startRadius != radius && startRadius > 0 && std::isfinite(radius)) {
        const float scale = radius / startRadius;
        transform().SetLocalScale({scale, scale, scale});
    }
    if (type != bullet.Type) {
        // Stored before the lookup, so a type without a picture is not looked up again every
        // frame.
        type = bullet.Type;
        const auto host = messaging::upward::Instance<table::views::TableHost>::Get();
        const std::string* picture = host != nullptr ? host->BulletSprite(static_cast<std::int32_t>(type)) : nullptr;
        if (auto* sprite = Sprite.Get(); sprite != nullptr && picture != nullptr) {
            table::views::ShowSprite(*sprite, *picture);
        }
    }
}

} // namespace RozIz::client
