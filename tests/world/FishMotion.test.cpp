// A fish's birth and step: the draws of its birth, the tick inside a step, plan changes,
// jump pulses, the glide of a correction, and the same path on phone and server.
#include "WorldTestKit.hpp"

#include "world/RozIzObject.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <vector>

namespace RozIz::Libs {
namespace {

using Plan = Config::MoveType;

// Fixture for one fish driven by hand in a client world that is already Playing. Building a fish
// draws from the scripted random, so a test that counts draws must allow for those of its birth.
class FishMotionTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world = MakeWorld(ClientId);
        // A new world starts in Waiting, so the state is set here. The test about the wait for a
        // new wave overrides it, because fish do not tick in that state.
        world->WorldState = State::Playing;
    }

    // A fish at the origin moving along +x at `speed`, in a plan of `type`.
    [[nodiscard]] std::unique_ptr<RozIzObject> Swimming(Plan type, float speed) {
        // The constructor draws a place, speed, heading and count. The lines below overwrite them,
        // so each test starts from known numbers. The type, the push A and the turn angle keep
        // their birth values until a test sets them.
        auto fish = std::make_unique<RozIzObject>(*world);
        fish->Pos.Set(0, 0);
        fish->V.Set(speed, 0);
        fish->direction.Set(1, 0);
        fish->MoveType = type;
        // Ten is enough that the one or two ticks of most tests never reach a plan change. Tests
        // about the change set their own count.
        fish->MoveCount = 10;
        fish->TurnTimeS = 0.25F;
        // The countdown starts at a full interval, so the first tick falls due 0.25 s into the
        // motion.
        fish->turnTimeCount = 0.25F;
        return fish;
    }

    std::unique_ptr<GameRozIz> world;
};

// The four doubles are used as x, y, speed and heading. A speed is 40 + 80 x draw, so 0.5 gives
// 80. The heading is the draw times 6.28, so 0.25 gives 1.57 radians.
TEST_F(FishMotionTest, BirthDrawsCountPositionSpeedAndHeadingInOrder) {
    random->ints = {45};
    random->doubles = {0.25, 0.5, 0.5, 0.25};
    const RozIzObject fish(*world);
    EXPECT_EQ(random->intDraws, 1);
    EXPECT_EQ(random->doubleDraws, 4) << "a client fish draws no plan";
    EXPECT_EQ(fish.MoveCount, 45);
    EXPECT_EQ(fish.Pos.X, -600);
    EXPECT_EQ(fish.Pos.Y, 0);
    EXPECT_EQ(fish.NextV, 80);
    EXPECT_EQ(fish.TurnAngleRadian, Config::TURN_ANGLE_RAD);
    EXPECT_EQ(fish.TurnTimeS, Config::TURN_TIME);
    EXPECT_EQ(fish.Health, 1000);
    EXPECT_EQ(fish.MaxHealth, 1000);
    EXPECT_EQ(fish.A.X, Config::JUMP_ACCELERATION_OCTOPUS);
    // A quarter turn of 3.14, not of pi: just short of straight up.
    EXPECT_NEAR(fish.V.X, 80 * std::cos(1.57), 1e-5);
    // 80 x cos(1.57) is about 0.064, small but clearly positive. A true quarter turn would leave
    // only rounding noise here, with no dependable sign.
    EXPECT_GT(fish.V.X, 0);
    EXPECT_NEAR(fish.V.Y, 80, 1e-4);
    EXPECT_NEAR(fish.direction.SquareLength(), 1, 1e-6);
    EXPECT_EQ(fish.BoundingBox.X(), -600);
    EXPECT_EQ(fish.BoundingBox.Y(), 0);
    EXPECT_EQ(fish.EnlargeRate(), 0) << "no box update yet";
}

// The three ints are the count of the current plan (0), the pick of the next plan (4) and the draw
// for its count (13, on top of 20, which gives 33). No doubles are scripted, so the place and
// heading come from the random's fallback.
TEST_F(FishMotionTest, AServerFishDrawsItsFirstNextPlanAtBirth) {
    const auto server = MakeWorld(ServerNumber);
    random->ints = {0, 4, 13};
    const RozIzObject fish(*server);
    EXPECT_EQ(random->intDraws, 3);
    EXPECT_EQ(random->doubleDraws, 4) << "a jump plan draws no speed";
    // Born at the World area's lower left corner heading +x: the origin lies to its left.
    EXPECT_EQ(fish.NextMoveType, Plan::JumpLeft);
    EXPECT_EQ(fish.NextMoveCount, 33);
    EXPECT_EQ(fish.NextV, 0) << "a jump starts from rest";
}

TEST_F(FishMotionTest, ATickInsideAStepSplitsTheMove) {
    auto fish = Swimming(Plan::TurnLeft, 100);
    // A quarter turn puts the two parts of the step on separate axes: 100 x 0.1 = 10 along x
    // before the tick and 100 x 0.2 = 20 along y after it. Moving the whole step before or after
    // the turn would leave one axis at 0.
    fish->TurnAngleRadian = std::numbers::pi_v<float> / 2;
    fish->turnTimeCount = 0.1F;
    fish->Update(0.3F);
    // 0.1 s along +x, the quarter turn, then 0.2 s along +y.
    EXPECT_NEAR(fish->Pos.X, 10, 1e-4);
    EXPECT_NEAR(fish->Pos.Y, 20, 1e-4);
    EXPECT_NEAR(fish->V.Y, 100, 1e-4);
    EXPECT_EQ(fish->MoveCount, 9);
    // About 0.05 s remain until the next tick. The sum is written in this order because the
    // comparison is exact and float rounding depends on the order of the operations.
    EXPECT_EQ(fish->turnTimeCount, 0.1F - 0.3F + 0.25F) << "the overshoot carries over";
    // Update moves the box along with the fish, so hit tests made after a step see the new place.
    EXPECT_EQ(fish->BoundingBox.X(), fish->Pos.X);
    EXPECT_EQ(fish->direction.X, 1) << "a swimming turn leaves the heading to CheckBound";
}

// One second spans four intervals of 0.25 s, yet a call to Update makes at most one tick. The
// countdown goes 0.25 - 1.0 + 0.25 = -0.5 and stays overdue, so even a step of 0.01 s ticks again.
TEST_F(FishMotionTest, ALongStepMakesOneTickAndTheNextStepTheNext) {
    auto fish = Swimming(Plan::TurnRight, 50);
    fish->Update(1.0F);
    EXPECT_EQ(fish->MoveCount, 9);
    EXPECT_EQ(fish->turnTimeCount, -0.5F);
    fish->Update(0.01F);
    EXPECT_EQ(fish->MoveCount, 8) << "the count still due ticks again";
    // With y pointing up, a right turn from +x bends towards negative y.
    EXPECT_LT(fish->V.Y, 0) << "turning right";
}

// A tick that finds MoveCount at 0 ends the plan: the Next fields become the current ones and
// NextMoveType is cleared.
TEST_F(FishMotionTest, ThePlanChangesWhenTheCountRunsOut) {
    auto fish = Swimming(Plan::Straight, 0);
    // Speed 50 with heading (0.6, 0.8), while direction still says (1, 0). The new velocity is 120
    // x (0.6, 0.8) = (72, 96), so the heading of a moving fish is taken from its velocity and
    // written back to direction.
    fish->V.Set(30, 40);
    fish->MoveCount = 0;
    fish->turnTimeCount = 0.01F;
    fish->NextMoveType = Plan::TurnRight;
    fish->NextMoveCount = 7;
    fish->NextTurnAngleRadian = 0.5F;
    fish->NextTurnTimeS = 0.4F;
    fish->NextV = 120;
    // Taken after the birth, whose draws are already in the count.
    const int drawsBefore = random->Draws();
    fish->Update(0.02F);
    EXPECT_EQ(fish->MoveType, Plan::TurnRight);
    EXPECT_EQ(fish->NextMoveType, Plan::None) << "the phone waits for the server's next plan";
    EXPECT_EQ(fish->MoveCount, 7);
    EXPECT_EQ(fish->TurnAngleRadian, 0.5F);
    EXPECT_EQ(fish->TurnTimeS, 0.4F);
    // A plan change starts a whole new interval. The 0.01 s by which the step overshot the tick is
    // dropped here, unlike at an ordinary tick, where it carries over.
    EXPECT_EQ(fish->turnTimeCount, 0.4F);
    // moveIndex goes up by one with each plan change. Followers compare it with their leader's to
    // tell whether both are in the same plan.
    EXPECT_EQ(fish->moveIndex, 1);
    EXPECT_FLOAT_EQ(fish->V.X, 72);
    EXPECT_FLOAT_EQ(fish->V.Y, 96);
    EXPECT_FLOAT_EQ(fish->direction.X, 0.6F);
    EXPECT_EQ(random->Draws(), drawsBefore) << "a client fish never draws";
}

// A velocity of zero has no heading to normalise, so the change must fall back on direction. Here
// (0, 1) at the next speed of 120 gives the velocity (0, 120).
TEST_F(FishMotionTest, AStoppedFishStartsItsNextPlanAlongItsOldHeading) {
    auto fish = Swimming(Plan::Straight, 0);
    fish->direction.Set(0, 1);
    fish->MoveCount = 0;
    fish->NextMoveType = Plan::Straight;
    fish->NextV = 120;
    fish->Update(0.3F);
    EXPECT_EQ(fish->V.X, 0);
    EXPECT_EQ(fish->V.Y, 120);
}

// Counts 3, 2 and 1 turn and go down. The tick that finds 0 still turns once before it starts the
// next plan, so a count of 3 gives four turns of 0.1, or 0.4 radians in all.
TEST_F(FishMotionTest, APlanOfCountMTurnsOnMPlusOneTicks) {
    auto fish = Swimming(Plan::TurnLeft, 60);
    fish->MoveCount = 3;
    fish->TurnAngleRadian = 0.1F;
    fish->NextMoveType = Plan::Straight;
    // 90 steps make 3 s, and the 2 s after the change hold about eight ticks, far fewer than 100.
    // The straight plan therefore cannot run out and spoil the angle.
    fish->NextMoveCount = 100;
    fish->NextTurnTimeS = 0.25F;
    fish->NextV = 60;
    for (int step = 0; step < 90; ++step) {
        fish->Update(1.0F / 30);
    }
    // Ticks at 0.25, 0.5, 0.75 and 1.0 s turned; the last one also started the straight plan.
    EXPECT_EQ(fish->MoveType, Plan::Straight);
    EXPECT_EQ(fish->moveIndex, 1);
    EXPECT_NEAR(fish->V.GetAngle(), 0.4F, 1e-5);
    EXPECT_NEAR(std::sqrt(fish->V.SquareLength()), 60, 1e-3);
    EXPECT_GT(fish->Pos.Y, 0);
}

// Only the ticks stop in this state. The fish still covers 100 x 1.0 s in a straight line, and its
// countdown is frozen, not run down.
TEST_F(FishMotionTest, WhileWaitingForANewWaveFishGlideWithoutTicks) {
    world->WorldState = State::WaitingForNewWave;
    auto fish = Swimming(Plan::TurnLeft, 100);
    fish->Update(1.0F);
    EXPECT_EQ(fish->Pos.X, 100);
    EXPECT_EQ(fish->Pos.Y, 0);
    EXPECT_EQ(fish->MoveCount, 10);
    EXPECT_EQ(fish->turnTimeCount, 0.25F);
}

// Health 0 already counts as dead. The velocity of 100 is still set, so it is the health check
// that keeps the fish in place.
TEST_F(FishMotionTest, ADeadFishNeitherMovesNorTicks) {
    auto fish = Swimming(Plan::TurnLeft, 100);
    fish->Health = 0;
    fish->Update(1.0F);
    EXPECT_EQ(fish->Pos.X, 0);
    EXPECT_EQ(fish->MoveCount, 10);
}

TEST_F(FishMotionTest, AJumpPulsesUpToTopSpeedDownToAStopAndAgain) {
    auto fish = Swimming(Plan::Jump, 0);
    fish->Type = Config::FishType::Cuttle;
    fish->A.Set(150, 0);
    // An interval of 100 s keeps ticks out of the 2.2 s run, so only the push changes the speed.
    fish->TurnTimeS = fish->turnTimeCount = 100;
    std::vector<float> speeds;
    for (int step = 0; step < 22; ++step) {
        fish->Update(0.1F);
        speeds.push_back(fish->V.X);
        EXPECT_EQ(fish->V.Y, 0);
        // Each step adds 150 x 0.1 = 15 to the speed before the fish moves, so ten steps cover 0.1
        // x (15 + 30 + ... + 150) = 82.5. Moving first would give 67.5. At the top speed of 150
        // the push flips its sign and SpeedUp goes off.
        if (step == 9) {
            // Top speed reached at the end of this step: the step is moved once, not twice.
            EXPECT_FLOAT_EQ(fish->Pos.X, 82.5F);
            EXPECT_FALSE(fish->SpeedUp);
            EXPECT_EQ(fish->A.X, -150);
        }
    }
    // The first ten speeds climb from 15 to 150 and the next ten fall from 135 to 0, which is why
    // the second check reads ten places further on.
    for (int step = 0; step < 10; ++step) {
        SCOPED_TRACE(step);
        EXPECT_NEAR(speeds[static_cast<std::size_t>(step)], 15.0F * static_cast<float>(step + 1), 1e-3);
        EXPECT_NEAR(speeds[static_cast<std::size_t>(step + 10)], 150 - 15.0F * static_cast<float>(step + 1), 1e-3);
    }
    // The step that passes the stop starts the next pulse: never backwards.
    EXPECT_NEAR(speeds[20], 15, 1e-3);
    EXPECT_NEAR(speeds[21], 30, 1e-3);
    EXPECT_TRUE(fish->SpeedUp);
    EXPECT_EQ(fish->A.X, 150);
}

TEST_F(FishMotionTest, ATurningJumpTurnsItsHeadingAndItsPush) {
    auto fish = Swimming(Plan::JumpLeft, 100);
    fish->Type = Config::FishType::Octopus;
    fish->A.Set(150, 0);
    fish->TurnAngleRadian = std::numbers::pi_v<float> / 2;
    // The countdown equals the step and lands on exactly 0, which already counts as due.
    fish->turnTimeCount = 0.001F;
    fish->Update(0.001F);
    EXPECT_NEAR(fish->direction.X, 0, 1e-6);
    EXPECT_NEAR(fish->direction.Y, 1, 1e-6);
    // The push acts before the turn: 100 + 150 x 0.001 = 100.15 along x, which the quarter turn
    // then carries over to y.
    EXPECT_NEAR(fish->V.Y, 100.15F, 1e-3);
    // If the push kept its old axis, the jump would drift sideways off its new heading.
    EXPECT_NEAR(fish->A.Y, 150, 1e-4);
}

// While followShadow is set, the fish moves on its own velocity until followTime runs out. Then it
// takes over the shadow's state.
TEST_F(FishMotionTest, AGlideMovesWithoutTicksAndEndsInTheShadowsState) {
    auto fish = Swimming(Plan::TurnLeft, 10);
    fish->Value = 30;
    fish->shadow = std::make_unique<RozIzObject>(*world);
    RozIzObject& shadow = *fish->shadow;
    shadow.isShadow = true;
    shadow.Pos.Set(4, 5);
    shadow.V.Set(0, 7);
    shadow.MoveType = Plan::Straight;
    shadow.MoveCount = 3;
    // Deliberately unlike the fish's 30, so a copied value would show.
    shadow.Value = 999;
    shadow.Width = 20;
    shadow.Height = 30;
    fish->followShadow = true;
    fish->followTime = 0.5F;

    // The first step covers 10 x 0.3 = 3 and leaves 0.2 s of glide. The second step is longer than
    // that, so it ends the glide.
    fish->Update(0.3F);
    EXPECT_FLOAT_EQ(fish->Pos.X, 3);
    EXPECT_EQ(fish->MoveCount, 10) << "no tick while gliding";
    EXPECT_TRUE(fish->followShadow);

    fish->Update(0.3F);
    EXPECT_FALSE(fish->followShadow);
    EXPECT_EQ(fish->Pos.X, 4);
    // The shadow's place is taken exactly as stored. Neither its velocity of 7 nor the rest of the
    // step is added to it.
    EXPECT_EQ(fish->Pos.Y, 5);
    EXPECT_EQ(fish->V.Y, 7);
    EXPECT_EQ(fish->MoveType, Plan::Straight);
    EXPECT_EQ(fish->MoveCount, 3);
    EXPECT_EQ(fish->Value, 30) << "the phone keeps its predicted value";
    EXPECT_EQ(fish->Width, 20);
}

// The phone's fish, given the server fish's state, must follow the same path bit for bit
// for as long as it knows the plans: the current one and the next one.
TEST_F(FishMotionTest, PhoneAndServerFollowTheSamePathOnTheKnownPlans) {
    const auto server = MakeWorld(ServerNumber);
    server->WorldState = State::Playing;
    ScriptedRandom& serverDraws = *random;
    // The pushed node is the fish's reused cache: read it when it comes.
    std::vector<std::int32_t> pushedNext;
    // The entry "n" carries the number of the fish's next plan, so the list shows what was
    // announced and when.
    server->OnUpdateObject = [&](const Kestrum::NodeRef& json) { pushedNext.push_back(json["n"]->AsInt()); };

    RozIzObject sent(*server);
    sent.ID = 120;
    sent.Type = Config::FishType::Cuttle;
    sent.Pos.Set(-300, 150);
    sent.V.Set(55.5F, -12.25F);
    sent.direction.Set(sent.V).Normalize();
    sent.MoveType = Plan::TurnLeft;
    // A count of 5 gives six ticks. 6 x 0.26 = 1.56 s is reached at step 47 of 1/30 s. The jump's
    // seven ticks of 0.31 s take 2.17 s, another 66 steps, which makes 113.
    sent.MoveCount = 5;
    sent.TurnAngleRadian = Config::TURN_ANGLE_RAD * 3;
    sent.TurnTimeS = sent.turnTimeCount = 0.26F;
    sent.NextMoveType = Plan::JumpRight;
    sent.NextMoveCount = 6;
    sent.NextTurnAngleRadian = Config::JUMP_TURN_ANGLE_RAD;
    sent.NextTurnTimeS = 0.31F;
    sent.NextV = 0;
    sent.A.Set(sent.direction).Mul(sent.GetAccOrDcc());
    sent.UpdateBound();

    RozIzObject phone(*world);
    // The state travels as JSON, so each float that steers the motion must come back with the same
    // bits, or the paths part within a few steps.
    phone.ParseJson(sent.ToJson());
    // Scripted only after both births, which would otherwise use up the pick.
    serverDraws.ints = {1}; // the plan after next: a turn

    // CheckBound belongs to the step because a swimming turn changes only the velocity. The
    // heading, which the box rotation is compared for, is settled there.
    const auto step = [](RozIzObject& fish) {
        fish.Update(1.0F / 30);
        fish.CheckBound(Config::WorldX, Config::WorldY, Config::WorldW, Config::WorldH);
    };
    int steps = 0;
    while (sent.moveIndex < 2) {
        // Ends the test with a failure, not an endless loop, if the plan never changes.
        ASSERT_LT(steps, 200);
        step(sent);
        step(phone);
        ++steps;
        // At the second change the server starts a plan the phone never received, so from that
        // step on the two fish may differ.
        if (sent.moveIndex < 2) {
            // Comparing bits is stricter than comparing floats: it also tells 0 from -0.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(phone.Pos.X), std::bit_cast<std::uint32_t>(sent.Pos.X)) << steps;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(phone.Pos.Y), std::bit_cast<std::uint32_t>(sent.Pos.Y)) << steps;
            ASSERT_EQ(phone.BoundingBox.Rotation(), sent.BoundingBox.Rotation()) << steps;
        }
    }
    // 6 ticks of 0.26 s (the last at step 47), then 7 of 0.31 s.
    EXPECT_EQ(steps, 113);
    ASSERT_EQ(pushedNext.size(), 2U) << "one update per plan drawn";
    EXPECT_TRUE(sent.MoveType == Plan::TurnLeft || sent.MoveType == Plan::TurnRight);
    EXPECT_EQ(pushedNext[0], static_cast<std::int32_t>(sent.MoveType)) << "announced when it was drawn";
    EXPECT_EQ(phone.MoveType, Plan::None) << "the phone was not told it here";
}

} // namespace
} // namespace RozIz::Libs
