/*
 * Steps a bullet, reflects it at the area's edges, tests it against a fish and converts it to and
 * from JSON. Each step moves the position first and then the circle, so a hit test after Update
 * sees the new place. The bounce count and target lock are shared state: CheckBound spends the one
 * and drops the other, TestHit obeys the lock, and Recycle resets both.
 */
#include "world/RozIzBullet.hpp"

#include "messaging/json/JSONErrors.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/collision/SeparatingAxis.hpp"
#include "world/GameRozIz.hpp"
#include "world/Numeric.hpp"
#include "world/RozIzObject.hpp"

namespace RozIz::Libs {
namespace {

[[nodiscard]] Config::BulletType ReadType(const Kestrum::NodeRef& member) {
    try {
        return static_cast<Config::BulletType>(member->AsInt());
    } catch (const Kestrum::JSONError&) {
        return Config::BulletType::Basic;
    }
}

} // namespace

RozIzBullet::RozIzBullet(GameRozIz& owner)
    : BoundTime(Config::MAX_BOUND_TIME),
      world(owner),
      R(Config::BulletRadius),
      Hit(ParkedX, ParkedY),
      BoundingBox(ParkedX, ParkedY, static_cast<double>(Config::BulletRadius)) {
    Pos.Set(ParkedX, ParkedY);
}

void RozIzBullet::SetCirclePosition() {
    BoundingBox.SetX(static_cast<double>(Pos.X));
    BoundingBox.SetY(static_cast<double>(Pos.Y));
}

void RozIzBullet::Update(float delta) {
    Move(delta);
    SetCirclePosition();
}

void RozIzBullet::CheckBound(float x, float y, float w, float h) {
    // Wraps instead of overflowing.
    const auto bounce = [this](float& velocity) {
        velocity = -velocity;
        BoundTime = numeric::WrappingSub(BoundTime, std::int32_t{1});
    };
    if (Pos.X < x) {
        // The position stays outside after a reflection, so the sign test stops a second charge:
        // at x - 2 with V.X = -5, the velocity becomes 5 for one bounce, and a next call still
        // outside costs nothing.
        if (V.X < 0) {
            bounce(V.X);
        }
        TargetId = -1;
    } else if (Pos.X > x + w) {
        if (V.X > 0) {
            bounce(V.X);
        }
        TargetId = -1;
    }
    if (Pos.Y < y) {
        if (V.Y < 0) {
            bounce(V.Y);
        }
        TargetId = -1;
    } else if (Pos.Y > y + h) {
        if (V.Y > 0) {
            bounce(V.Y);
        }
        TargetId = -1;
    }
}

bool RozIzBullet::TestHit(const RozIzObject& fish) const {
    if (TargetId != -1 && TargetId != fish.ID) {
        return false;
    }
    return platform::collision::TestCircleAgainstPolygon(BoundingBox, fish.BoundingBox, world.collider);
}

void RozIzBullet::Recycle() {
    BoundTime = Config::MAX_BOUND_TIME;
    TargetId = -1;
    // Runs after the resets, so the callback sees full bounces and no lock.
    if (OnRecycle) {
        OnRecycle(ID);
    }
}

Kestrum::NodeRef RozIzBullet::ToJson() const {
    auto json = Kestrum::JSONObject::Make();
    json->Add("pos", Pos.ToJson());
    json->Add("v", V.ToJson());
    json->Add("playerId", PlayerId);
    json->Add("type", static_cast<std::int32_t>(Type));
    json->Add("r", R);
    return json;
}

void RozIzBullet::ParseJson(const Kestrum::NodeRef& data) {
    Pos.ParseJson(data["pos"]);
    V.ParseJson(data["v"]);
    PlayerId = data["playerId"].ToText().value_or(std::string());
    Type = ReadType(data["type"]);
    // Needs Type already read and the world's blind index already set.
    Value = Config::GetBulletValue(world.TableBlindIndex, Type);
    Power = static_cast<float>(Config::TypeToPowerOf(Type));
    R = data["r"]->AsFloat();
}

} // namespace RozIz::Libs
