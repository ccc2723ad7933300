// A server fish's plans: drawing the next one (the side rule), the first one, and copying
// a herd leader.
#include "WorldTestKit.hpp"

#include "world/FishFactory.hpp"
#include "world/RozIzObject.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace RozIz::Libs {
namespace {

using Plan = Config::MoveType;

// Fixture for fish of a playing server world, which draw their own plans. The id of each fish
// update the world pushes is collected, so a test can check both who was announced and how often.
class FishPlansTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world = MakeWorld(ServerNumber);
        world->WorldState = State::Playing;
        // Only the id is read, and at once, because the pushed node is reused by the fish for its
        // next update.
        world->OnUpdateObject = [this](const Kestrum::NodeRef& json) { pushedIds.push_back(json["id"]->AsInt()); };
    }

    // A fish whose birth draws are done: the counters and queues start empty.
    [[nodiscard]] std::unique_ptr<RozIzObject> Fish(std::int32_t id) {
        auto fish = std::make_unique<RozIzObject>(*world);
        fish->ID = id;
        fish->allowMoveTypes = FishFactory::NORMAL;
        // The birth of a server fish already draws a plan. Clearing the counters makes later
        // counts cover only what the test itself causes, but each further call to Fish clears them
        // again.
        random->intDraws = random->doubleDraws = 0;
        return fish;
    }

    std::unique_ptr<GameRozIz> world;
    std::vector<std::int32_t> pushedIds;
};

TEST_F(FishPlansTest, ADrawnTurnBendsTowardsTheOrigin) {
    // The side comes from the heading and the way to the origin. At (100, 0) heading (0, 1) the
    // origin lies to the left. When it is straight behind, neither side is nearer and the turn
    // goes right. The pick decides only between straight, turn and jump; the place decides left or
    // right.
    const struct {
        const char* name;
        Vector pos;
        Vector heading;
        bool jumpsAllowed;
        std::int32_t pick;
        Plan expected;
    } cases[] = {
        {"origin on the left", {100, 0}, {0, 1}, false, 2, Plan::TurnLeft},
        {"origin on the right", {-100, 0}, {0, 1}, false, 1, Plan::TurnRight},
        {"heading away from the origin", {100, 0}, {1, 0}, false, 1, Plan::TurnRight},
        {"straight stays", {100, 0}, {0, 1}, false, 0, Plan::Straight},
        {"a turning jump too", {-100, 0}, {0, 1}, true, 4, Plan::JumpRight},
        {"a plain jump stays", {-100, 0}, {0, 1}, true, 9, Plan::Jump},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fish = Fish(7);
        if (c.jumpsAllowed) {
            // An empty list lifts the limit to the NORMAL plans, so the picks 4 and 9 can reach
            // the jumps.
            fish->allowMoveTypes = {};
        }
        fish->Pos.Set(c.pos);
        fish->direction.Set(c.heading);
        // The size of a jump's push depends on the kind of fish, so the kind is fixed for the
        // check of A.
        fish->Type = Config::FishType::Octopus;
        // The pick comes first, then the draw for the count. Here 45 acts as 5 on top of the base
        // of 20, which gives 25.
        random->ints = {c.pick, 45};
        // Gives a swimming plan 40 + 80 x 0.5 = 80. A jump leaves this draw unused.
        random->doubles = {0.5};
        fish->setUpNextMove(false);
        EXPECT_EQ(fish->NextMoveType, c.expected);
        EXPECT_EQ(fish->NextMoveCount, 25);
        EXPECT_EQ(fish->NextTurnTimeS, Config::TURN_TIME);
        if (IsJumpPlan(c.expected)) {
            EXPECT_EQ(fish->NextV, 0);
            EXPECT_EQ(fish->NextTurnAngleRadian, Config::JUMP_TURN_ANGLE_RAD);
            EXPECT_EQ(fish->A.Y, Config::JUMP_ACCELERATION_OCTOPUS) << "pushing along the heading at once";
            EXPECT_EQ(random->doubleDraws, 0);
        } else {
            EXPECT_EQ(fish->NextV, 80);
            EXPECT_EQ(fish->NextTurnAngleRadian, Config::TURN_ANGLE_RAD);
            EXPECT_EQ(random->doubleDraws, 1);
        }
        EXPECT_EQ(random->intDraws, 2);
    }
    EXPECT_TRUE(pushedIds.empty()) << "drawn without push";
}

// The start handler can call the drawing off by returning true. Then nothing is drawn or pushed
// and the end handler stays silent.
TEST_F(FishPlansTest, DrawingAsksFirstReportsAfterAndPushesOnlyWhilePlaying) {
    auto fish = Fish(8);
    std::vector<std::string> calls;
    bool skip = true;
    fish->onStartNextMove = [&](RozIzObject&) {
        calls.emplace_back("start");
        return skip;
    };
    fish->onEndNextMove = [&](RozIzObject&) { calls.emplace_back("end"); };
    fish->setUpNextMove(true);
    EXPECT_EQ(random->Draws(), 0);
    EXPECT_TRUE(pushedIds.empty());

    skip = false;
    fish->setUpNextMove(true);
    // The first call left only its "start"; the second ran through to "end".
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "start", "end"}));
    EXPECT_EQ(pushedIds, (std::vector<std::int32_t>{8}));

    // The argument asks for a push, but the state of the world has the last word.
    for (const State quiet : {State::Waiting, State::WaitingForNewWave}) {
        world->WorldState = quiet;
        fish->setUpNextMove(true);
    }
    EXPECT_EQ(pushedIds.size(), 1U) << "fish updates go out only in Playing and NewWave";
    world->WorldState = State::NewWave;
    fish->setUpNextMove(true);
    EXPECT_EQ(pushedIds.size(), 2U);
}

TEST_F(FishPlansTest, TheFirstPlanIsTheFirstAllowedOne) {
    auto fish = Fish(1);
    // Both plans start as something other than the expected one, so the check cannot pass on old
    // values.
    fish->MoveType = fish->NextMoveType = Plan::TurnLeft;
    // 40 + 80 x 0.25 = 60.
    random->doubles = {0.25};
    fish->SetMoveType();
    EXPECT_EQ(fish->MoveType, Plan::Straight);
    EXPECT_EQ(fish->NextMoveType, Plan::Straight);
    EXPECT_EQ(fish->NextV, 60);

    static constexpr std::array<Plan, 1> JumpOnly{Plan::Jump};
    fish->allowMoveTypes = JumpOnly;
    fish->Type = Config::FishType::Cuttle;
    // Starts off, so the check below shows that a first jump plan always begins with the rising
    // half of its pulse.
    fish->SpeedUp = false;
    // Heading down makes the push negative on y, which proves that it follows the heading.
    fish->direction.Set(0, -1);
    fish->SetMoveType();
    EXPECT_EQ(fish->MoveType, Plan::Jump);
    EXPECT_TRUE(fish->SpeedUp);
    EXPECT_EQ(fish->A.Y, -Config::JUMP_ACCELERATION_CUTTLE);
    EXPECT_EQ(fish->NextV, 0);
    EXPECT_EQ(random->doubleDraws, 1) << "no speed for a jump";

    // With no list at all the first plan falls back to Straight, which needs a speed and so costs
    // a second double.
    fish->allowMoveTypes = {};
    fish->SetMoveType();
    EXPECT_EQ(fish->MoveType, Plan::Straight);
    EXPECT_EQ(random->doubleDraws, 2);
}

// Each copied field gets a value of its own, so a forgotten or swapped copy shows up. The
// follower's place is its own and must not change.
TEST_F(FishPlansTest, AFollowerCopiesItsLeaderButNotItsPlace) {
    auto leader = Fish(10);
    leader->A.Set(1, 2);
    leader->SpeedUp = false;
    leader->moveIndex = 6;
    leader->MoveCount = 11;
    leader->MoveType = Plan::TurnLeft;
    leader->NextMoveType = Plan::TurnRight;
    leader->TurnAngleRadian = 0.3F;
    leader->TurnTimeS = 0.2F;
    leader->V.Set(5, 6);
    leader->NextV = 70;
    leader->NextMoveCount = 21;
    leader->NextTurnAngleRadian = 0.4F;
    leader->NextTurnTimeS = 0.35F;
    leader->direction.Set(0.6F, 0.8F);
    leader->turnTimeCount = 0.1F;
    leader->Pos.Set(300, 300);
    auto follower = Fish(11);
    follower->Pos.Set(-5, -5);

    // The second argument asks for a push: the follower's new state is announced once, under its
    // own id.
    follower->SetMimicTarget(leader.get(), true);
    EXPECT_EQ(follower->MimicTarget, leader.get());
    EXPECT_EQ(follower->A.Y, 2);
    EXPECT_FALSE(follower->SpeedUp);
    EXPECT_EQ(follower->moveIndex, 6);
    EXPECT_EQ(follower->MoveCount, 11);
    EXPECT_EQ(follower->MoveType, Plan::TurnLeft);
    EXPECT_EQ(follower->NextMoveType, Plan::TurnRight);
    EXPECT_EQ(follower->TurnAngleRadian, 0.3F);
    EXPECT_EQ(follower->TurnTimeS, 0.2F);
    EXPECT_EQ(follower->V.X, 5);
    EXPECT_EQ(follower->NextV, 70);
    EXPECT_EQ(follower->NextMoveCount, 21);
    EXPECT_EQ(follower->NextTurnAngleRadian, 0.4F);
    EXPECT_EQ(follower->NextTurnTimeS, 0.35F);
    EXPECT_EQ(follower->direction.Y, 0.8F);
    // The 0.05 s of delay means the leader reaches a plan change first, so its following plan can
    // be known by the time the follower needs one.
    EXPECT_EQ(follower->turnTimeCount, 0.1F + 0.05F) << "ticks just after its leader";
    EXPECT_EQ(follower->Pos.X, -5);
    EXPECT_EQ(pushedIds, (std::vector<std::int32_t>{11}));
    EXPECT_EQ(random->Draws(), 0);

    // The empty next plan marks the follower as waiting. Its Update fills the gap from the leader.
    follower->setUpNextMove(true);
    EXPECT_EQ(follower->NextMoveType, Plan::None) << "a follower of a live leader draws nothing";
    EXPECT_EQ(random->Draws(), 0);
}

TEST_F(FishPlansTest, ReleasingALeaderDrawsWhatPlansAreMissing) {
    auto fish = Fish(12);
    fish->MoveType = Plan::None;
    fish->NextMoveType = Plan::None;
    // Two pairs of pick and count. The pair (1, 5) becomes the current plan with 20 + 5 = 25 ticks
    // to count, and (0, 7) becomes the next one with 27.
    random->ints = {1, 5, 0, 7};
    fish->SetMimicTarget(nullptr, true);
    EXPECT_EQ(fish->MimicTarget, nullptr);
    // Whether it is a left or a right turn depends on where the fish was born, so only the
    // presence of a plan is checked.
    EXPECT_NE(fish->MoveType, Plan::None) << "a plan made current";
    EXPECT_EQ(fish->MoveCount, 25);
    EXPECT_EQ(fish->turnTimeCount, Config::TURN_TIME);
    EXPECT_EQ(fish->NextMoveType, Plan::Straight) << "and the one after it";
    EXPECT_EQ(fish->NextMoveCount, 27);
    EXPECT_EQ(random->intDraws, 4);
    EXPECT_EQ(pushedIds, (std::vector<std::int32_t>{12})) << "only the second drawing is sent";

    // Building this fish sets the draw counters back to 0, so the counts below cover only what
    // follows.
    auto dead = Fish(13);
    dead->Health = -1;
    fish->NextMoveType = Plan::None;
    fish->SetMimicTarget(dead.get(), false);
    EXPECT_EQ(fish->MimicTarget, nullptr) << "a dead leader is no leader";
    EXPECT_NE(fish->NextMoveType, Plan::None);
    // One pick and one count. The current plan was known and is left alone.
    EXPECT_EQ(random->intDraws, 2) << "one next plan";

    fish->SetMimicTarget(nullptr, true);
    EXPECT_EQ(random->intDraws, 2) << "with both plans known nothing is drawn";
}

TEST_F(FishPlansTest, AFollowerTakesItsLeadersNextPlanWhileTheirChangesAgree) {
    auto leader = Fish(20);
    auto follower = Fish(21);
    follower->SetMimicTarget(leader.get(), false);
    follower->NextMoveType = Plan::None;
    // A countdown of 100 s keeps ticks away, so the short updates below do nothing but look at the
    // leader.
    follower->turnTimeCount = follower->TurnTimeS = 100;
    leader->NextMoveType = Plan::TurnLeft;
    leader->NextMoveCount = 33;
    leader->NextTurnAngleRadian = 0.2F;
    leader->NextTurnTimeS = 0.45F;
    leader->A.Set(3, 4);
    leader->NextV = 99;

    // The leader's next plan now belongs after one the follower has not started. Taking it would
    // make the follower skip a plan and leave the herd's path.
    leader->moveIndex = follower->moveIndex + 1;
    follower->Update(0.01F);
    EXPECT_EQ(follower->NextMoveType, Plan::None) << "the leader is a plan ahead";

    leader->moveIndex = follower->moveIndex;
    follower->Update(0.01F);
    EXPECT_EQ(follower->NextMoveType, Plan::TurnLeft);
    EXPECT_EQ(follower->NextMoveCount, 33);
    EXPECT_EQ(follower->NextTurnAngleRadian, 0.2F);
    EXPECT_EQ(follower->NextTurnTimeS, 0.45F);
    // The push and the next speed come along with the plan, since a jump without its leader's push
    // would move differently.
    EXPECT_EQ(follower->A.X, 3);
    EXPECT_EQ(follower->NextV, 99);
    // The copied plan is pushed under the follower's id. Phones learn it from there.
    EXPECT_EQ(pushedIds, (std::vector<std::int32_t>{21}));
    EXPECT_EQ(random->Draws(), 0);

    // The leader dies while the follower is waiting for a plan, the one moment when it could be
    // left without any.
    leader->Health = 0;
    follower->NextMoveType = Plan::None;
    follower->Update(0.01F);
    EXPECT_EQ(follower->MimicTarget, nullptr) << "a dead leader is let go";
    EXPECT_NE(follower->NextMoveType, Plan::None) << "and the follower draws for itself";
    EXPECT_EQ(pushedIds.size(), 2U);
}

TEST_F(FishPlansTest, AServerFishStartingAnUnknownPlanDrawsTwo) {
    auto fish = Fish(30);
    fish->MoveCount = 0;
    fish->turnTimeCount = 0.01F;
    fish->NextMoveType = Plan::None;
    fish->NextTurnTimeS = 0.25F;
    fish->Pos.Set(100, 0);
    fish->V.Set(0, 50);
    // The first pair is the next plan drawn at the change and is replaced soon after. The pair (2,
    // 3) becomes the current turn with a count of 23. The third pair is not scripted and comes
    // from the fallback as Straight.
    random->ints = {0, 0, 2, 3};
    fish->Update(0.02F);
    // The plan change drew and sent a next plan; the None plan it started then made the fish
    // draw a current plan (the turn) and one more next plan, sent too.
    EXPECT_EQ(fish->MoveType, Plan::TurnLeft);
    EXPECT_EQ(fish->MoveCount, 23);
    EXPECT_EQ(fish->NextMoveType, Plan::Straight);
    // Three plans were drawn, each with a pick and a count.
    EXPECT_EQ(random->intDraws, 6);
    EXPECT_EQ(pushedIds, (std::vector<std::int32_t>{30, 30}));
}

} // namespace
} // namespace RozIz::Libs
