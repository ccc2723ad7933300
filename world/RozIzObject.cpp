#include "world/RozIzObject.hpp"

#include "messaging/json/JSONObject.hpp"
#include "world/GameRozIz.hpp"
#include "world/Numeric.hpp"

#include <cmath>

namespace RozIz::Libs {

RozIzObject::RozIzObject(GameRozIz& owner)
    : A(Config::JUMP_ACCELERATION_OCTOPUS, 0), world(owner), cache_(Kestrum::JSONObject::Make()) {
    RandomSource& random = world.Random();
    MoveCount = random.Next() % 30 + 30;
    TurnAngleRadian = Config::TURN_ANGLE_RAD;
    TurnTimeS = Config::TURN_TIME;
    // Each product in double, rounded to float before the float addition.
    const auto x = static_cast<float>(random.NextDouble() * static_cast<double>(Config::WorldW));
    const auto y = static_cast<float>(random.NextDouble() * static_cast<double>(Config::WorldH));
    Pos.Set(Config::WorldX + x, Config::WorldY + y);
    NextV = DrawSpeed();
    V.Set(NextV, 0);
    // 3.14, not pi: birth headings cover [0, 6.28).
    const auto degrees = static_cast<float>(random.NextDouble() * 360);
    V.Rotate(static_cast<float>(static_cast<double>(degrees) * 3.14 / 180));
    direction.Set(V).Normalize();
    SetBoxPosition();
    if (IsServerWorld()) {
        setUpNextMove(false);
    }
}

RozIzObject::~RozIzObject() = default;

bool RozIzObject::IsServerWorld() const { return world.IsServer; }

float RozIzObject::DrawSpeed() {
    return static_cast<float>(static_cast<double>(Config::MIN_SPEED) +
                              world.Random().NextDouble() * static_cast<double>(Config::MAX_VARY_SPEED));
}

void RozIzObject::SetBoxPosition() {
    BoundingBox.SetX(static_cast<double>(Pos.X));
    BoundingBox.SetY(static_cast<double>(Pos.Y));
}

void RozIzObject::Update(float delta) {
    if (Health <= 0) {
        return;
    }
    if (followShadow) {
        followTime -= delta;
        Move(followTime >= 0 ? delta : followTime + delta);
        SetBoxPosition();
        if (followTime <= 0) {
            followShadow = false;
            if (shadow != nullptr) {
                copyValue(*shadow);
            }
        }
    } else {
        float rest = delta;
        if (world.WorldState != State::WaitingForNewWave) {
            turnTimeCount -= rest;
            if (turnTimeCount <= 0) {
                // The tick falls inside this step: move up to it, turn, move the rest. One
                // tick per call; a longer step leaves the count at or below 0 for the next.
                const float beforeTick = turnTimeCount + rest;
                turnTimeCount += TurnTimeS;
                MoveCount = numeric::WrappingSub(MoveCount, std::int32_t{1});
                doMove(beforeTick);
                rest -= beforeTick;
                doTurn();
                if (MoveCount < 0) {
                    startNextPlan();
                }
            }
        }
        doMove(rest);
    }
    if (IsServerWorld()) {
        followLeader();
    }
}

void RozIzObject::startNextPlan() {
    MoveType = NextMoveType;
    NextMoveType = Config::MoveType::None;
    MoveCount = NextMoveCount;
    TurnAngleRadian = NextTurnAngleRadian;
    TurnTimeS = turnTimeCount = NextTurnTimeS;
    moveIndex = numeric::WrappingAdd(moveIndex, std::int32_t{1});
    // The heading stays; the plan sets the speed.
    if (V.SquareLength() >= Config::MIN_SPEED_2) {
        V.Normalize();
        direction.Set(V);
    } else {
        V.Set(direction);
    }
    V.Mul(NextV);
    if (IsServerWorld()) {
        setUpNextMove(true);
        if (MoveType == Config::MoveType::None) {
            SetMimicTarget(MimicTarget, true);
        }
    }
}

void RozIzObject::doMove(float delta) {
    if (!IsJumpPlan(MoveType)) {
        Move(delta);
        SetBoxPosition();
        return;
    }
    // A pulse: accelerate along the heading up to the top speed, decelerate to a stop, again.
    const float dX = direction.X;
    const float dY = direction.Y;
    V.Add(A.X * delta, A.Y * delta);
    float rest = delta;
    const auto restartFromStop = [&](float sinceStop) {
        V.Set(0, 0);
        SpeedUp = true;
        A.Set(direction).Mul(GetAccOrDcc());
        if (sinceStop > 0) {
            V.Add(A.X * sinceStop, A.Y * sinceStop);
            rest = sinceStop;
        }
    };
    if (dX * V.X < 0) {
        // The deceleration passed the stop along x.
        restartFromStop(V.X / A.X);
    } else if (dY * V.Y < 0) {
        restartFromStop(V.Y / A.Y);
    } else if (V.SquareLength() >= Config::MAX_JUMP_SPEED_2) {
        // Top speed passed: move up to it at the present velocity, then decelerate.
        const double speed = std::sqrt(static_cast<double>(V.SquareLength()));
        const auto sinceTop = static_cast<float>((speed - static_cast<double>(Config::MAX_JUMP_SPEED)) /
                                                 static_cast<double>(std::abs(GetAccOrDcc())));
        Move(delta - sinceTop);
        SpeedUp = false;
        V.Normalize().Mul(Config::MAX_JUMP_SPEED);
        A.Set(direction).Mul(GetAccOrDcc());
        // Reached at the end of the step (or a rounding short of it): the move above covered
        // the whole step, so nothing is left to move.
        rest = 0;
        if (sinceTop > 0) {
            V.Add(A.X * sinceTop, A.Y * sinceTop);
            rest = sinceTop;
        }
    }
    Move(rest);
    SetBoxPosition();
}

void RozIzObject::doTurn() {
    switch (MoveType) {
    case Config::MoveType::TurnLeft:
        V.Rotate(TurnAngleRadian);
        break;
    case Config::MoveType::TurnRight:
        V.Rotate(-TurnAngleRadian);
        break;
    case Config::MoveType::JumpLeft:
    case Config::MoveType::JumpRight: {
        const auto speed = static_cast<float>(std::sqrt(static_cast<double>(V.SquareLength())));
        direction.Rotate(MoveType == Config::MoveType::JumpLeft ? TurnAngleRadian : -TurnAngleRadian);
        V.Set(direction).Mul(speed);
        A.Set(direction).Mul(GetAccOrDcc());
        break;
    }
    default:
        break;
    }
}

float RozIzObject::GetAccOrDcc() const {
    switch (Type) {
    case Config::FishType::Cuttle:
        return SpeedUp ? Config::JUMP_ACCELERATION_CUTTLE : -Config::JUMP_DECCELERATION_CUTTLE;
    case Config::FishType::Octopus:
        return SpeedUp ? Config::JUMP_ACCELERATION_OCTOPUS : -Config::JUMP_DECCELERATION_OCTOPUS;
    case Config::FishType::SeaTurtle:
        return SpeedUp ? Config::JUMP_ACCELERATION_SEA_TURTLE : -Config::JUMP_DECCELERATION_SEA_TURTLE;
    default:
        return 0;
    }
}

} // namespace RozIz::Libs
