// Server: revival at a respawn point and the place of a herd follower.
#include "world/RozIzObject.hpp"

#include "world/GameRozIz.hpp"
#include "world/Numeric.hpp"

namespace RozIz::Libs {
namespace {

// A revived fish enters heading for a random point of this middle part of the screen.
constexpr double AimSpread = 0.6;
constexpr std::int32_t ReviveMoveCount = 10;
// A follower stands this many thousandths of its size behind its leader, per axis.
constexpr std::int32_t BehindMin = 1200;
constexpr std::int32_t BehindMax = 1600;

// u x 0.6 - 0.3, rounded to float: -0.3 to 0.3 of a screen side around the origin.
[[nodiscard]] float DrawAimFraction(RandomSource& random) {
    return static_cast<float>(random.NextDouble() * AimSpread - AimSpread / 2);
}

} // namespace

void RozIzObject::Revive(bool push) {
    MimicTarget = nullptr;
    Health = reviveHealth > 0 ? reviveHealth : MaxHealth;
    reviveHealth = -1;
    Value = reviveValue;
    reviveValue = 0;
    RandomSource& random = world.Random();
    const double pick = random.NextDouble();
    const auto& points = world.RespawnPoints;
    if (world.WorldState != State::WaitingForNewWave && !points.empty()) {
        const auto index = numeric::TruncateSaturating<std::int32_t>(pick * static_cast<double>(points.size()));
        Pos.Set(points[static_cast<std::size_t>(index)]);
    }
    followShadow = false;
    MoveType = allowMoveTypes.empty() ? Config::MoveType::Straight : allowMoveTypes.front();
    MoveCount = ReviveMoveCount;
    moveIndex = numeric::WrappingAdd(moveIndex, std::int32_t{1});
    TurnTimeS = turnTimeCount = Config::TURN_TIME;
    const float aimX = Config::ScreenW * DrawAimFraction(random);
    const float aimY = Config::ScreenH * DrawAimFraction(random);
    Vector heading(aimX - Pos.X, aimY - Pos.Y);
    // A fish already at its aim point keeps its heading (a zero vector has none).
    if (heading.SquareLength() > 0) {
        direction.Set(heading.Normalize());
    }
    NextV = DrawSpeed();
    V.Set(direction).Mul(NextV);
    UpdateBound();
    whoShoots.clear();
    setUpNextMove(push);
    CallIfSet(onRevive, *this);
}

void RozIzObject::PlaceBehind(const RozIzObject& leader) {
    const float size = Width > Height ? Width : Height;
    RandomSource& random = world.Random();
    const double turn = random.NextDouble();
    const float factorX = static_cast<float>(random.Next(BehindMin, BehindMax)) / 1000;
    const float factorY = static_cast<float>(random.Next(BehindMin, BehindMax)) / 1000;
    Pos.Set(-size * factorX * leader.direction.X, -size * factorY * leader.direction.Y);
    // Up to about 45 degrees either side of straight behind.
    Pos.Rotate(static_cast<float>((turn - 0.5) * 3.1416 * 0.5));
    Pos.Add(leader.Pos);
    UpdateBound();
}

} // namespace RozIz::Libs
