#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/collision/Circle.hpp"
#include "world/Config.hpp"
#include "world/MovingObject.hpp"
#include "world/Vector.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace RozIz::Libs {

class GameRozIz;
class RozIzObject;

// A pooled bullet: a moving circle that bounces off the screen edges a limited number of
// times, may be locked on one fish, and hits the first fish its circle overlaps. The world
// makes all its bullets once and moves them between its pool and its active list; a bullet
// is never destroyed before its world. Main thread of the world only.
class RozIzBullet final : public MovingObject {
public:
    using IdCallback = std::function<void(std::int32_t bulletId)>;

    // Parked at this point while in the pool.
    static constexpr float ParkedX = -2000;
    static constexpr float ParkedY = -2000;

    // Player id of the shooter.
    std::string PlayerId;
    // Damage per hit.
    float Power = 0;
    // Coin value of the shot.
    std::int64_t Value = 0;
    // Edge bounces left; the world returns the bullet at 0 or less.
    std::int32_t BoundTime = 0;
    Config::BulletType Type = Config::BulletType::Basic;
    GameRozIz& world;
    // Radius as carried in JSON; the circle keeps the radius it was made with.
    float R = 0;
    // In the world's active list (kept for the views; no rule reads it).
    bool Active = false;
    // Where the bullet last hit a fish (the net is drawn there).
    Vector Hit;
    // With the bullet's ID: taken from the pool, and returned to it.
    IdCallback OnRecycle;
    IdCallback OnRemove;
    // The fish the bullet is locked on, -1 for none.
    std::int32_t TargetId = -1;
    // Hit shape, radius BulletRadius at construction; follows Pos.
    platform::collision::Circle BoundingBox;

    // Parked, with all its bounces and no lock.
    explicit RozIzBullet(GameRozIz& owner);

    // Moves by V over delta seconds; the circle follows.
    void Update(float delta);
    // Per axis, outside [x, x + w] or [y, y + h]: an outward velocity component is reflected
    // at one bounce each (a corner costs two); being outside in any way drops the lock. The
    // position is not mirrored.
    void CheckBound(float x, float y, float w, float h);
    // A locked bullet hits only its target; otherwise whether the circle overlaps the fish's
    // box (through the world's shared collision result).
    [[nodiscard]] bool TestHit(const RozIzObject& fish) const;
    // Taken from the pool: all bounces, no lock, OnRecycle.
    void Recycle();

    // A new {"pos", "v", "playerId", "type", "r"}.
    [[nodiscard]] Kestrum::NodeRef ToJson() const;
    // Position, velocity, shooter, type and radius from a snapshot; value and power follow
    // from the type at the world's blind. A type that cannot be read is Basic. Throws
    // Kestrum::JSONError for an unreadable position, velocity or radius; the fields read
    // before it keep their new values.
    void ParseJson(const Kestrum::NodeRef& data);

private:
    void SetCirclePosition();
};

} // namespace RozIz::Libs
