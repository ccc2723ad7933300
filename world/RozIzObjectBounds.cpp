#include "world/RozIzObject.hpp"

#include "world/GameRozIz.hpp"
#include "world/Numeric.hpp"
#include "world/RozIzBullet.hpp"

namespace RozIz::Libs {
namespace {

// Kinds drawn at one size whatever value they absorbed.
[[nodiscard]] bool KeepsItsSize(Config::FishType type) {
    switch (type) {
    case Config::FishType::Shark:
    case Config::FishType::CaThanTai:
    case Config::FishType::GoldenFrog:
    case Config::FishType::MerMan:
    case Config::FishType::Phoenix:
    case Config::FishType::MermaidBig:
        return true;
    default:
        return false;
    }
}

// One edge of CheckBound: the coordinate and velocity component it acts on, twice the edge
// (the position is mirrored as mirror - position) and the sign of an outward velocity
// (-1 at a low edge, +1 at a high one).
struct Edge {
    float& position;
    float& velocity;
    float mirror;
    float outwardSign;
};

} // namespace

void RozIzObject::CheckBound(float x, float y, float w, float h) {
    // Shared by all four edges: once one edge finds the fish outside but already swimming
    // in, no edge of this call mirrors its position.
    bool entering = false;
    bool touched = false;
    const bool newWave = world.WorldState == State::NewWave;
    const auto touch = [&](const Edge& edge) {
        if (edge.velocity * edge.outwardSign > 0) {
            edge.velocity = -edge.velocity;
        } else {
            entering = true;
        }
        if (!entering && !newWave) {
            edge.position = edge.mirror - edge.position;
        }
        touched = true;
    };
    if (Pos.X < x) {
        touch({Pos.X, V.X, 2 * x, -1});
    }
    if (Pos.X > x + w) {
        touch({Pos.X, V.X, 2 * (x + w), 1});
    }
    if (Pos.Y < y) {
        touch({Pos.Y, V.Y, 2 * y, -1});
    }
    if (Pos.Y > y + h) {
        touch({Pos.Y, V.Y, 2 * (y + h), 1});
    }

    // On every call: the box and the picture follow the heading.
    ForceSetDirection();
    if (!touched) {
        return;
    }
    if (IsJumpPlan(MoveType)) {
        A.Set(direction).Mul(GetAccOrDcc());
    }
    SetBoxPosition();
    if (entering) {
        // Swimming in from outside: neither killed nor reported.
        return;
    }
    if (world.WorldState == State::Playing && !isShadow && !isSpecial && Type != Config::FishType::BombFish) {
        if (IsServerWorld()) {
            Remove();
            world.scheduleToRevive(*this, Value, Health);
            Value = 0;
            pushRemove();
        }
        Health = -1;
    }
    CallIfSet(onHitBound, *this);
}

void RozIzObject::UpdateBound() {
    float rate = 1;
    if (!KeepsItsSize(Type)) {
        // No growth without a full-enlargement value (a room outside the tables).
        const float filled = MaxValue == 0 ? 0.0F : static_cast<float>(Value) / static_cast<float>(MaxValue);
        rate = (Config::MaxFillScale - 1) * filled + 1;
        if (rate > Config::MaxFillScale) {
            rate = Config::MaxFillScale;
        }
    }
    enlargeRate_ = rate;
    platform::collision::Polygon::updateRectangle(BoundingBox, static_cast<double>(rate * Width),
                                                  static_cast<double>(rate * Height));
}

void RozIzObject::OnHit(const RozIzBullet& bullet) {
    Health -= bullet.Power;
    Value = numeric::WrappingAdd(Value, bullet.Value);
    whoShoots.insert(bullet.PlayerId);
    UpdateBound();
}

void RozIzObject::Remove() {
    // Far outside every area.
    Pos.Set(2000, 2000);
    V.Set(0, 0);
    SetBoxPosition();
    followShadow = false;
    MimicTarget = nullptr;
    CallIfSet(onDie, *this);
}

void RozIzObject::ForceSetDirection() {
    if (V.SquareLength() >= Config::MIN_SPEED_2) {
        direction.Set(V).Normalize();
        BoundingBox.set_rotation_rad(static_cast<double>(V.GetAngle() - pi_over_2));
    }
}

} // namespace RozIz::Libs
