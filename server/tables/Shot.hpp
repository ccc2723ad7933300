#pragma once

#include "messaging/json/JSONNode.hpp"
#include "world/Config.hpp"

#include <cstdint>
#include <optional>

namespace server::tables {

// One "shoot" notification, checked. A shot is always the sending connection's own: a member
// naming a player is not read.
struct Shot {
    // The guns of a room, by bullet type.
    static constexpr std::int32_t FirstGun = 1;
    static constexpr std::int32_t LastGun = 4;
    // No client aims further round than a few turns; the bound also keeps the conversion to a
    // float in range.
    static constexpr double MaxAbsRad = 1000;

    float rad = 0; // radians, counter-clockwise from +x
    RozIz::Libs::Config::BulletType type = RozIz::Libs::Config::BulletType::Bullet1;
    std::int32_t target = -1; // a fish id, -1 for none
    bool rapidFire = false;
    bool isAuto = false;

    // "rad" a finite number within MaxAbsRad, "type" a gun (FirstGun to LastGun), "target" an
    // int, "rapidFire" and "auto" truth values (false when missing). Nothing for any other body.
    [[nodiscard]] static std::optional<Shot> Read(const Kestrum::NodeRef& body);
};

} // namespace server::tables
