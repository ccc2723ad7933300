/*
 * Gives a fish its current and next movement plan, either drawn at random or taken from a leader.
 * setUpNextMove fills the Next fields; Plan::None in NextMoveType means that no next plan is held
 * yet. While a living leader is set, nothing is drawn: SetMimicTarget copies the leader's plan
 * state once, and followLeader picks up later plans as the leader draws them. Once the leader is
 * dead, the fish goes back to drawing its own.
 */
#include "world/RozIzObject.hpp"

#include "world/GameRozIz.hpp"

namespace RozIz::Libs {
namespace {

using Plan = Config::MoveType;

// Straight to JumpRight: what a fish without allowed plans may draw.
constexpr std::int32_t DrawablePlans = 6;

// A drawn turn (or turning jump) bends the path towards the world's origin: left when the
// origin lies to the left of the heading, else right.
[[nodiscard]] Plan TowardsOrigin(Plan drawn, float side) {
    switch (drawn) {
    case Plan::TurnLeft:
    case Plan::TurnRight:
        return side > 0 ? Plan::TurnLeft : Plan::TurnRight;
    case Plan::JumpLeft:
    case Plan::JumpRight:
        return side > 0 ? Plan::JumpLeft : Plan::JumpRight;
    default:
        return drawn;
    }
}

[[nodiscard]] bool IsSwimPlan(Plan type) {
    return type == Plan::Straight || type == Plan::TurnLeft || type == Plan::TurnRight;
}

} // namespace

void RozIzObject::setUpNextMove(bool push) {
    if (onStartNextMove) {
        // Called through a copy, so the callback may replace onStartNextMove while it runs. A true
        // answer leaves the next plan as it stands and pushes nothing.
        const SkipNextMove ask = onStartNextMove;
        if (ask(*this)) {
            return;
        }
    }
    if (MimicTarget != nullptr && MimicTarget->Health > 0) {
        // A follower takes its leader's next plan instead.
        NextMoveType = Plan::None;
        return;
    }
    RandomSource& random = world.Random();
    const std::int32_t pick = random.Next();
    // The remainder picks the plan: with three allowed plans a draw of 7 takes index 1.
    NextMoveType = allowMoveTypes.empty() ? static_cast<Plan>(pick % DrawablePlans)
                                          : allowMoveTypes[static_cast<std::size_t>(pick) % allowMoveTypes.size()];
    // 20 to 39: a draw of 47 gives 7 + 20 = 27.
    NextMoveCount = random.Next() % 20 + 20;
    NextTurnAngleRadian = Config::TURN_ANGLE_RAD;
    NextTurnTimeS = Config::TURN_TIME;
    // Cross product of the heading and the way to the origin. At (10, 0) heading (0, 1) it is 10,
    // so a drawn TurnRight becomes TurnLeft; zero counts as right.
    const float side = direction.Y * Pos.X - direction.X * Pos.Y;
    NextMoveType = TowardsOrigin(NextMoveType, side);
    if (IsSwimPlan(NextMoveType)) {
        NextV = DrawSpeed();
    } else if (IsJumpPlan(NextMoveType)) {
        // A jump plan starts from rest.
        A.Set(direction).Mul(GetAccOrDcc());
        NextTurnAngleRadian = Config::JUMP_TURN_ANGLE_RAD;
        NextV = 0;
    }
    // Runs before the push, so what the callback changes in the plan is part of the update.
    CallIfSet(onEndNextMove, *this);
    if (push) {
        pushUpdate();
    }
}

void RozIzObject::SetMoveType() {
    if (allowMoveTypes.empty()) {
        MoveType = NextMoveType = Plan::Straight;
        NextV = DrawSpeed();
        return;
    }
    MoveType = NextMoveType = allowMoveTypes.front();
    if (IsSwimPlan(MoveType)) {
        NextV = DrawSpeed();
    } else if (IsJumpPlan(MoveType)) {
        SpeedUp = true;
        A.Set(direction).Mul(GetAccOrDcc());
        NextV = 0;
    }
}

// Keeps a plain pointer without owning the leader, which must stay alive while it is set. A null
// or dead leader detaches the fish.
void RozIzObject::SetMimicTarget(RozIzObject* leader, bool push) {
    MimicTarget = leader;
    if (leader != nullptr && leader->Health > 0) {
        A.Set(leader->A);
        SpeedUp = leader->SpeedUp;
        moveIndex = leader->moveIndex;
        MoveCount = leader->MoveCount;
        MoveType = leader->MoveType;
        NextMoveType = leader->NextMoveType;
        TurnAngleRadian = leader->TurnAngleRadian;
        TurnTimeS = leader->TurnTimeS;
        V.Set(leader->V);
        NextV = leader->NextV;
        NextMoveCount = leader->NextMoveCount;
        NextTurnAngleRadian = leader->NextTurnAngleRadian;
        NextTurnTimeS = leader->NextTurnTimeS;
        direction.Set(leader->direction);
        // Tick just after the leader.
        turnTimeCount = leader->turnTimeCount + 0.05F;
        UpdateBound();
        if (push) {
            pushUpdate();
        }
        return;
    }
    MimicTarget = nullptr;
    if (MoveType == Plan::None) {
        // No plan at all: draw one, make it current, and draw the one after it.
        setUpNextMove(false);
        MoveType = NextMoveType;
        MoveCount = NextMoveCount;
        TurnAngleRadian = NextTurnAngleRadian;
        TurnTimeS = turnTimeCount = NextTurnTimeS;
        // Only this second draw pushes, so the update shows both plans.
        setUpNextMove(true);
    } else if (NextMoveType == Plan::None) {
        // The fish still has a current plan and was waiting for its leader's next one.
        setUpNextMove(true);
    }
}

void RozIzObject::followLeader() {
    if (MimicTarget == nullptr) {
        return;
    }
    RozIzObject& leader = *MimicTarget;
    if (leader.Health <= 0) {
        // Forgotten for good: a leader revived later is not followed again.
        MimicTarget = nullptr;
        if (NextMoveType == Plan::None) {
            setUpNextMove(true);
        }
        return;
    }
    // Equal indexes mean both are on the same plan. If the leader is at 5 and this fish at 4, the
    // leader's next plan is not yet this fish's next.
    if (NextMoveType == Plan::None && leader.NextMoveType != Plan::None && leader.moveIndex == moveIndex) {
        NextMoveType = leader.NextMoveType;
        NextMoveCount = leader.NextMoveCount;
        NextTurnAngleRadian = leader.NextTurnAngleRadian;
        NextTurnTimeS = leader.NextTurnTimeS;
        A.Set(leader.A);
        NextV = leader.NextV;
        pushUpdate();
    }
}

} // namespace RozIz::Libs
