// The fixed-step catch-up and the phone's smoothed correction of a fish from server updates.
#include "PlayTestKit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;

class FishCorrection : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        world = SeededWorld(ClientId, 1);
        // No edge reactions: the fish here swim freely.
        world->ParseJson(SnapshotJson({{.id = 5, .x = 0, .y = 0, .vx = 100}}, {}, 0, State::NewWave));
        fish = world->getObj(5);
    }

    // An update of fish 5 at (x, y) swimming at (vx, 0), sent `ageMs` ago.
    NodeRef Update(float x, float y, float vx, std::int64_t ageMs, Config::FishType type = Config::FishType::SeaFish) {
        NodeRef json = FishJson({.id = 5, .x = x, .y = y, .vx = vx, .type = type});
        json->Add("time", now - ageMs);
        return json;
    }

    // Steps of 0.01 s until the glide ends; the seconds it took.
    float GlideToItsEnd() {
        float seconds = 0;
        while (fish->followShadow && seconds < 5) {
            world->Update(0.01F);
            seconds += 0.01F;
        }
        return seconds;
    }

    std::unique_ptr<GameRozIz> world;
    RozIzObject* fish = nullptr;
};

TEST_F(FishCorrection, CatchUpTakesFixedStepsAndTheFractionLeft) {
    // A tick on every step counts the steps.
    fish->TurnTimeS = 1e-6F;
    fish->turnTimeCount = 0;
    fish->MoveCount = 1000;
    EXPECT_EQ(fish->AdvanceTime(0.1F, 0.033F), 0.1F);
    EXPECT_EQ(fish->MoveCount, 1000 - 4);
    EXPECT_NEAR(fish->Pos.X, 10, 1e-3);
}

TEST_F(FishCorrection, CatchUpRefusesNegativeAndNonNumericTimesAndStopsAtItsBound) {
    EXPECT_EQ(fish->AdvanceTime(-0.5F, 0.033F), 0);
    EXPECT_EQ(fish->AdvanceTime(std::numeric_limits<float>::quiet_NaN(), 0.033F), 0);
    EXPECT_EQ(fish->Pos.X, 0);
    EXPECT_EQ(fish->AdvanceTime(std::numeric_limits<float>::infinity(), 0.033F), RozIzObject::MaxCatchUpS);
    EXPECT_TRUE(std::isfinite(fish->Pos.X));
}

TEST_F(FishCorrection, AnUpdateGlidesForOneSecondThenTakesTheShadowsState) {
    world->UpdateObject(5, Update(10, 0, 100, 200));
    ASSERT_NE(fish->shadow, nullptr);
    EXPECT_TRUE(fish->followShadow);
    EXPECT_NEAR(fish->followTime, 1, 1e-6);
    // The shadow stands where the server's fish is 1.2 s after the update was sent.
    const RozIzObject& shadow = *fish->shadow;
    EXPECT_TRUE(shadow.isShadow);
    EXPECT_NEAR(shadow.Pos.X, 10 + 120, 1e-3);
    EXPECT_NEAR(fish->V.X, 130, 1e-3);
    EXPECT_EQ(fish->lastTimeStamp, now - 200);
    EXPECT_NEAR(GlideToItsEnd(), 1, 0.015);
    EXPECT_EQ(fish->Pos.X, shadow.Pos.X);
    EXPECT_EQ(fish->V.X, 100);
}

TEST_F(FishCorrection, AnUpdateNotNewerThanTheLastIsIgnored) {
    world->UpdateObject(5, Update(10, 0, 100, 0));
    const float gliding = fish->V.X;
    world->UpdateObject(5, Update(500, 0, 100, 0));
    EXPECT_EQ(fish->V.X, gliding);
    EXPECT_NEAR(fish->shadow->Pos.X, 110, 1e-3);
}

TEST_F(FishCorrection, ARetypedOrDeadFishIsReplacedAtOnce) {
    world->UpdateObject(5, Update(300, 40, 60, 5000, Config::FishType::Shark));
    EXPECT_EQ(fish->Type, Config::FishType::Shark);
    EXPECT_EQ(fish->Pos.X, 300);
    EXPECT_FALSE(fish->followShadow);
    EXPECT_EQ(fish->shadow, nullptr);

    fish->Health = -1;
    now += 10;
    world->UpdateObject(5, Update(-300, 0, 60, 5000, Config::FishType::Shark));
    EXPECT_EQ(fish->Pos.X, -300);
    EXPECT_GT(fish->Health, 0);
}

TEST_F(FishCorrection, AFarShadowIsApproachedAtTheTopSpeed) {
    // 300 units off after the look-ahead: 160 units/s for the second, then the snap.
    world->UpdateObject(5, Update(200, 0, 100, 0));
    EXPECT_NEAR(std::sqrt(fish->V.SquareLength()), 160, 1e-3);
    EXPECT_NEAR(GlideToItsEnd(), 1, 0.015);
    EXPECT_EQ(fish->Pos.X, fish->shadow->Pos.X);
}

TEST_F(FishCorrection, ATooFarFishJumps) {
    // 600 units off: past the teleport speed.
    world->UpdateObject(5, Update(500, 0, 100, 1000));
    EXPECT_FALSE(fish->followShadow);
    EXPECT_NEAR(fish->Pos.X, 600, 1e-3);
    EXPECT_EQ(fish->V.X, 100);
}

TEST_F(FishCorrection, BogusStampsAreBounded) {
    // From far in the future: a one-second glide, not one of ages.
    world->UpdateObject(5, Update(10, 0, 100, -3'600'000));
    EXPECT_NEAR(fish->followTime, 1, 1e-6);
    EXPECT_NEAR(fish->shadow->Pos.X, 10, 1e-3);
    // From 1970: the shadow is caught up to the bound only, and the glide still lasts a second.
    fish->lastTimeStamp = 0;
    NodeRef ancient = Update(10, 0, 100, 0);
    ancient->Add("time", std::int64_t{1});
    world->UpdateObject(5, ancient);
    EXPECT_NEAR(fish->followTime, 1, 1e-3);
}

TEST_F(FishCorrection, MalformedUpdatesAreDropped) {
    const Vector before = fish->Pos;
    NodeRef unreadableTime = Update(10, 0, 100, 0);
    unreadableTime->Add("time", "later");
    NodeRef unknownKind = Update(10, 0, 100, 0);
    unknownKind->Add("t", std::int32_t{500});
    NodeRef unreadablePosition = Update(10, 0, 100, 0);
    unreadablePosition->Add("px", "here");
    for (const NodeRef& update : {unreadableTime, unknownKind, unreadablePosition}) {
        SCOPED_TRACE(update.ToString());
        EXPECT_NO_THROW(world->UpdateObject(5, update));
        EXPECT_FALSE(fish->followShadow);
        EXPECT_EQ(fish->Pos.X, before.X);
        EXPECT_EQ(fish->Type, Config::FishType::SeaFish);
    }
    EXPECT_NO_THROW(world->UpdateObject(77, Update(10, 0, 100, 0)));
}

} // namespace
} // namespace RozIz::Libs
