// A server fish's revival at a respawn point and a follower's place behind its leader.
#include "PlayTestKit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace RozIz::Libs {
namespace {

class FishRevival : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        world = QueuedWorld(ServerNumber);
        world->ParseJson(SnapshotJson({{.id = 5, .x = 2000, .y = 2000, .health = -1, .width = 40, .height = 90},
                                       {.id = 6, .x = 100, .y = 50, .vx = 60, .vy = 80}}));
        fish = world->getObj(5);
        fish->MaxHealth = 700;
        fish->whoShoots.insert("someone");
        fish->moveIndex = 4;
        world->OnUpdateObject = [this](const Kestrum::NodeRef& json) { pushed.push_back(json["id"]->AsInt()); };
    }

    std::unique_ptr<GameRozIz> world;
    RozIzObject* fish = nullptr;
    std::vector<std::int32_t> pushed;
};

TEST_F(FishRevival, ComesBackAtARespawnPointHeadingForTheScreen) {
    fish->reviveValue = 40;
    fish->reviveHealth = 250;
    // The point (last of 16), the aim (0, 0), the speed (MIN_SPEED + 0.5 x MAX_VARY_SPEED).
    random->doubles = {0.999, 0.5, 0.5, 0.5};
    fish->Revive(true);
    EXPECT_EQ(fish->Health, 250);
    EXPECT_EQ(fish->reviveHealth, -1);
    EXPECT_EQ(fish->Value, 40);
    EXPECT_EQ(fish->reviveValue, 0);
    EXPECT_EQ(fish->Pos.X, world->RespawnPoints[15].X);
    EXPECT_EQ(fish->Pos.Y, world->RespawnPoints[15].Y);
    EXPECT_EQ(fish->MoveCount, 10);
    EXPECT_EQ(fish->moveIndex, 5);
    EXPECT_FLOAT_EQ(fish->turnTimeCount, Config::TURN_TIME);
    EXPECT_TRUE(fish->whoShoots.empty());
    EXPECT_EQ(fish->MimicTarget, nullptr);
    // Towards the origin at 80 units/s.
    const Vector& point = world->RespawnPoints[15];
    const float length = std::sqrt(point.SquareLength());
    EXPECT_FLOAT_EQ(fish->direction.X, -point.X / length);
    EXPECT_FLOAT_EQ(fish->direction.Y, -point.Y / length);
    EXPECT_FLOAT_EQ(std::sqrt(fish->V.SquareLength()), 80);
    // The next plan is drawn and sent.
    EXPECT_NE(fish->NextMoveType, Config::MoveType::None);
    EXPECT_EQ(pushed, std::vector<std::int32_t>{5});
}

TEST_F(FishRevival, FullHealthWithoutAStoredOneAndNoPushWhenNotAsked) {
    fish->reviveHealth = -1;
    fish->Revive(false);
    EXPECT_EQ(fish->Health, 700);
    EXPECT_TRUE(pushed.empty());
}

TEST_F(FishRevival, KeepsItsPlaceWhileTheSeaEmptiesForAWave) {
    world->WorldState = State::WaitingForNewWave;
    fish->Revive(false);
    EXPECT_EQ(fish->Pos.X, 2000);
    EXPECT_EQ(fish->Pos.Y, 2000);
}

TEST_F(FishRevival, AFollowerStandsBehindItsLeaderByItsOwnSize) {
    const RozIzObject& leader = *world->getObj(6);
    ASSERT_FLOAT_EQ(leader.direction.X, 0.6F);
    // No turn, factors 1.2 and 1.6 of the follower's larger side (90).
    random->doubles = {0.5};
    random->ints = {1200, 1599};
    fish->PlaceBehind(leader);
    EXPECT_FLOAT_EQ(fish->Pos.X, 100 - 90 * 1.2F * 0.6F);
    EXPECT_FLOAT_EQ(fish->Pos.Y, 50 - 90 * 1.599F * 0.8F);
    // A quarter of the draw range off straight behind turns by about 22.5 degrees.
    random->doubles = {0.75};
    random->ints = {1500, 1500};
    fish->PlaceBehind(leader);
    const Vector offset(fish->Pos.X - 100, fish->Pos.Y - 50);
    EXPECT_NEAR(std::sqrt(offset.SquareLength()), 90 * 1.5, 1e-3);
    EXPECT_NEAR(offset.GetAngle() - Vector(-0.6F, -0.8F).GetAngle(), 3.1416 / 8, 1e-5);
}

} // namespace
} // namespace RozIz::Libs
