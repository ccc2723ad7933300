// The server step: players' timers, the state machine with its waves, and revival in herds.
#include "PlayTestKit.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;

// A wave that records what the world does with it and ends after a set number of steps.
class RecordingWave final : public IWave {
public:
    void Start(GameRozIz&, std::vector<RozIzObject*>& allFish) override {
        ++starts;
        fish = &allFish;
        updates = 0;
    }
    void Update(float) override { ++updates; }
    [[nodiscard]] bool IsEnd() const override { return updates >= endAfter; }

    int starts = 0;
    int updates = 0;
    int endAfter = std::numeric_limits<int>::max();
    const std::vector<RozIzObject*>* fish = nullptr;
};

class ServerStep : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The players here do not shoot.
        Config::MaxIdleTimeS = 100000;
    }

    // A seeded table with its first fish and one player, recording new states.
    std::unique_ptr<GameRozIz> PlayingTable() {
        auto world = SeededWorld(ServerNumber, 11);
        world->startInit(1);
        world->RegisterPlayer("p", 1'000'000);
        world->OnNewState = [this](const NodeRef& json) { states.push_back(json["state"]->AsInt()); };
        return world;
    }

    // Steps of 0.5 s (exact in binary, so the timers reach their ends exactly).
    static void Run(GameRozIz& world, int halfSeconds) {
        for (int i = 0; i < halfSeconds; ++i) {
            world.Update(0.5F);
        }
    }

    // One live normal fish standing still in the middle of the screen, so the sea is never
    // empty of fish near it.
    static void KeepAFishOnScreen(GameRozIz& world) {
        RozIzObject& fish = *world.allObjects.front();
        fish.Health = fish.MaxHealth;
        fish.Pos.Set(0, 0);
        fish.V.Set(0, 0);
        fish.turnTimeCount = 1e9F;
        // Moves its box there.
        fish.Update(0);
    }

    std::vector<std::int32_t> states;
};

TEST_F(ServerStep, PlayingLastsExactlyItsDurationThenTheWaitLastsExactlyItsOwn) {
    auto world = PlayingTable();
    auto wave = std::make_unique<RecordingWave>();
    RecordingWave& recorded = *wave;
    world->waveLibrary.clear();
    world->waveLibrary.push_back(std::move(wave));

    Run(*world, 1199);
    EXPECT_EQ(world->WorldState, State::Playing);
    EXPECT_TRUE(states.empty());
    Run(*world, 1);
    EXPECT_EQ(world->WorldState, State::WaitingForNewWave);
    EXPECT_EQ(world->waveLength, Config::WAITING_WAVE_DURATION);
    EXPECT_EQ(states, std::vector<std::int32_t>{2});

    KeepAFishOnScreen(*world);
    Run(*world, 59);
    EXPECT_EQ(world->WorldState, State::WaitingForNewWave);
    EXPECT_EQ(recorded.starts, 0);
    Run(*world, 1);
    EXPECT_EQ(world->WorldState, State::NewWave);
    EXPECT_EQ(recorded.starts, 1);
    EXPECT_EQ(recorded.fish, &world->allObjects);
    // Started and stepped in the same step; the wave, not the timer, ends the state.
    EXPECT_EQ(recorded.updates, 1);
    EXPECT_EQ(world->waveLength, std::numeric_limits<float>::max());
    EXPECT_EQ(states, (std::vector<std::int32_t>{2, 3}));

    recorded.endAfter = 3;
    Run(*world, 2);
    EXPECT_EQ(world->WorldState, State::Playing);
    EXPECT_EQ(world->currentWave, nullptr);
    EXPECT_EQ(world->waveLength, Config::PLAYING_WAVE_DURATION);
    EXPECT_EQ(states, (std::vector<std::int32_t>{2, 3, 1}));
}

TEST_F(ServerStep, TheWaitEndsAsSoonAsNoFishIsNearTheScreen) {
    auto world = PlayingTable();
    world->waveLibrary.clear();
    world->WorldState = State::WaitingForNewWave;
    world->waveLength = 30;
    for (RozIzObject* fish : world->allObjects) {
        fish->Health = -1;
        fish->Remove();
    }
    EXPECT_FALSE(world->hasFishInScreen());
    world->Update(0.1F);
    // With no wave to run, the new wave ends at its start.
    EXPECT_EQ(world->WorldState, State::Playing);
    EXPECT_EQ(world->waveLength, Config::PLAYING_WAVE_DURATION);
    EXPECT_EQ(states, std::vector<std::int32_t>{1});
}

TEST_F(ServerStep, WithoutAWaveEveryDeadFishIsQueuedAtOnce) {
    auto world = PlayingTable();
    world->waveLibrary.clear();
    // One killed while the sea emptied (not queued then), one queued already.
    RozIzObject& killed = *world->allObjects[3];
    killed.Health = -20;
    killed.reviveHealth = 50;
    world->deadFish = {world->allObjects[5]};
    world->allObjects[5]->Health = -1;
    world->allSpecialObjects[1]->Health = -1;
    world->setupFishForNewWave();
    std::vector<RozIzObject*> expected{world->allSpecialObjects[1]};
    for (RozIzObject* fish : world->allObjects) {
        if (fish->Health <= 0) {
            expected.push_back(fish);
        }
    }
    EXPECT_EQ(world->deadFish, expected);
    EXPECT_EQ(killed.Health, -1);
    EXPECT_EQ(killed.reviveHealth, -1);
    EXPECT_EQ(world->WorldState, State::Playing);
    EXPECT_EQ(world->waveLength, Config::PLAYING_WAVE_DURATION);
}

TEST_F(ServerStep, MaintenanceHoldsTheWait) {
    auto world = PlayingTable();
    world->WorldState = State::WaitingForNewWave;
    world->waveLength = 1;
    for (RozIzObject* fish : world->allObjects) {
        fish->Remove();
    }
    Config::IsMaintain = true;
    Run(*world, 10);
    EXPECT_EQ(world->WorldState, State::WaitingForNewWave);
    EXPECT_EQ(world->waveLength, 1);
    Config::IsMaintain = false;
}

TEST_F(ServerStep, NewWaveStartsTheQueueWithTheDeadSpecialsInReverseOrder) {
    auto world = PlayingTable();
    world->waveLibrary.clear();
    world->waveLibrary.push_back(std::make_unique<RecordingWave>());
    ASSERT_EQ(world->allSpecialObjects.size(), 2U);
    for (RozIzObject* special : world->allSpecialObjects) {
        special->Health = -1;
    }
    world->setupFishForNewWave();
    EXPECT_EQ(world->deadFish, (std::vector<RozIzObject*>{world->allSpecialObjects[1], world->allSpecialObjects[0]}));
    EXPECT_EQ(world->currentWave, world->waveLibrary.front().get());
}

TEST_F(ServerStep, AnIdlePlayerIsRemovedAndAnEmptyTableStopsTheStep) {
    Config::MaxIdleTimeS = 1;
    auto world = PlayingTable();
    std::vector<NodeRef> leaves;
    world->OnLeavePlayer = [&](const NodeRef& json) { leaves.push_back(json); };
    world->Update(0.6F);
    ASSERT_TRUE(leaves.empty());
    std::vector<Vector> before;
    for (const RozIzObject* fish : world->allObjects) {
        before.push_back(fish->Pos);
    }
    world->Update(0.6F);
    ASSERT_EQ(leaves.size(), 1U);
    EXPECT_EQ(leaves[0].ToString(), R"({"playerId":"p","reason":1})");
    EXPECT_EQ(world->WorldState, State::Waiting);
    EXPECT_TRUE(states.empty());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(world->allObjects[i]->Pos.X, before[i].X);
    }
}

TEST_F(ServerStep, ItemsRunOutAndPlayTimeCounts) {
    auto world = PlayingTable();
    Player& player = *world->getPlayer("p");
    player.Item = Config::PowerUp::FreeShot;
    player.ItemDuration = 1;
    world->Update(0.5F);
    EXPECT_EQ(player.Item, Config::PowerUp::FreeShot);
    world->Update(0.5F);
    EXPECT_EQ(player.Item, Config::PowerUp::None);
    EXPECT_FLOAT_EQ(player.PlayTimeS, 1);
    EXPECT_FLOAT_EQ(player.IdleTimeS, 1);
}

// A server world of four dead fish whose draws the test lines up.
class Herds : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        world = QueuedWorld(ServerNumber);
        world->ParseJson(SnapshotJson({{.id = 1, .type = Config::FishType::PufferFish},
                                       {.id = 2, .type = Config::FishType::PufferFish},
                                       {.id = 3, .type = Config::FishType::Shark},
                                       {.id = 4, .type = Config::FishType::PufferFish}}));
        world->RegisterPlayer("p", 100);
        world->OnUpdateObject = [this](const NodeRef& json) { pushed.push_back(json["id"]->AsInt()); };
        for (const std::int32_t id : {1, 3, 4}) {
            Fish(id).Health = -1;
            Fish(id).Remove();
        }
    }

    RozIzObject& Fish(std::int32_t id) { return *world->getObj(id); }

    std::unique_ptr<GameRozIz> world;
    std::vector<std::int32_t> pushed;
};

TEST_F(Herds, ALeaderComesBackWithFollowersOfItsKindBehindIt) {
    // [A dead, B alive, C dead of another kind, D dead], herd size 2.
    world->deadFish = {&Fish(1), &Fish(2), &Fish(3), &Fish(4)};
    world->ReviveRateS = 0.01F;
    // Draws: the next interval, the leader's place, aim and speed, its plan (two ints), the
    // herd size, then the follower's revival and its place behind.
    random->ints = {0, 0, 2};
    world->Update(0.02F);

    const RozIzObject& leader = Fish(1);
    const RozIzObject& follower = Fish(4);
    EXPECT_GT(leader.Health, 0);
    EXPECT_GT(follower.Health, 0);
    EXPECT_LE(Fish(3).Health, 0);
    EXPECT_EQ(world->deadFish, std::vector<RozIzObject*>{&Fish(3)});
    EXPECT_EQ(pushed, (std::vector<std::int32_t>{1, 4}));
    // The follower swims with the leader's plans, ticking 0.05 s after it, and let go of it.
    EXPECT_FLOAT_EQ(follower.turnTimeCount, leader.turnTimeCount + 0.05F);
    EXPECT_EQ(follower.MoveType, leader.MoveType);
    EXPECT_EQ(follower.NextMoveType, leader.NextMoveType);
    EXPECT_EQ(follower.V.X, leader.V.X);
    EXPECT_EQ(follower.MimicTarget, nullptr);
    // 1.5 + 0.5 x 1.5 s to the next revival.
    EXPECT_FLOAT_EQ(world->ReviveRateS, 2.25F);
}

TEST_F(Herds, NobodyComesBackWhileTheSeaEmptiesForAWave) {
    world->deadFish = {&Fish(1)};
    world->WorldState = State::WaitingForNewWave;
    world->waveLength = 100;
    world->ReviveRateS = 0.01F;
    world->Update(0.02F);
    EXPECT_LE(Fish(1).Health, 0);
    EXPECT_EQ(world->deadFish.size(), 1U);
    // The timer still ran.
    EXPECT_FLOAT_EQ(world->ReviveRateS, 2.25F);
}

TEST_F(Herds, OnlyDeadFishLead) {
    Fish(1).Health = 10;
    world->deadFish = {&Fish(1), &Fish(2)};
    world->ReviveRateS = 0.01F;
    world->Update(0.02F);
    EXPECT_TRUE(world->deadFish.empty());
    EXPECT_TRUE(pushed.empty());
}

} // namespace
} // namespace RozIz::Libs
