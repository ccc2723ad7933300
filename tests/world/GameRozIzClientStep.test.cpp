// The phone's step: fish and bullets move, hits are predicted for display, nothing dies.
#include "PlayTestKit.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace RozIz::Libs {
namespace {

// Steps a client-mode world built from a snapshot and checks what the phone shows. `Sea` loads the
// fish and routes predicted hits into `hits`, `Fire` launches a bullet by hand, and one `Update`
// then moves everything and reports the hits. Because `hits` belongs to the fixture and not to a
// world, it keeps growing when one test builds several worlds.
class ClientStep : public PlayTest {
protected:
    std::unique_ptr<GameRozIz> Sea(const std::vector<FishRecord>& normal, const std::vector<FishRecord>& special = {},
                                   TableRoomType room = TableRoomType::Freedom) {
        auto world = SeededWorld(ClientId, 3, room);
        world->ParseJson(SnapshotJson(normal, special));
        world->OnBulletHitClient = [this](std::int32_t bullet, std::int32_t fish) { hits.emplace_back(bullet, fish); };
        return world;
    }

    // A bullet at (x, y) flying along +x, of the given power.
    static RozIzBullet& Fire(GameRozIz& world, float x, float y, float power = 100, std::int32_t target = -1) {
        // The pool hands out null once every bullet is in flight, so this needs a free one.
        RozIzBullet& bullet = *world.obtainBullet();
        bullet.Pos.Set(x, y);
        // A step of 0.01 s moves the bullet 10 units, which the start points in the tests rely on.
        bullet.V.Set(1000, 0);
        bullet.Power = power;
        bullet.Value = 10;
        bullet.PlayerId = "p";
        bullet.TargetId = target;
        return bullet;
    }

    std::vector<std::pair<std::int32_t, std::int32_t>> hits;
};

TEST_F(ClientStep, AHitIsShownButTheFishLivesOnAtOneHealth) {
    auto world = Sea({{.id = 5, .x = 0, .y = 0, .vx = 50, .health = 30}});
    const RozIzBullet& bullet = Fire(*world, -60, 0);
    const std::int32_t bulletId = bullet.ID;
    world->Update(0.01F);
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits[0], std::make_pair(bulletId, 5));
    const RozIzObject& fish = *world->getObj(5);
    // Power 100 against health 30 would kill; the client stops at 1 and leaves death to the
    // server.
    EXPECT_EQ(fish.Health, 1);
    EXPECT_EQ(fish.Value, 10);
    // The hit point is where the bullet got to in this step: -60 + 1000 x 0.01 = -50.
    EXPECT_FLOAT_EQ(bullet.Hit.X, -50);
    EXPECT_TRUE(world->activeBullets.empty());
    world->Update(0.1F);
    EXPECT_GT(fish.Pos.X, 0.5F);
}

TEST_F(ClientStep, ABulletHitsOnlyTheFirstOfOverlappingFish) {
    auto world = Sea({{.id = 5, .x = 0, .y = 0}, {.id = 6, .x = 10, .y = 0}});
    Fire(*world, -60, 0);
    world->Update(0.01F);
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits[0].second, 5);
    EXPECT_EQ(world->getObj(6)->Health, 1000);
}

TEST_F(ClientStep, ALockedBulletPassesOthersUntilItsTargetIsDead) {
    auto world = Sea({{.id = 5, .x = 0, .y = 0}, {.id = 7, .x = 400, .y = 0}});
    RozIzBullet& bullet = Fire(*world, -60, 0, 100, 7);
    world->Update(0.01F);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(bullet.TargetId, 7);
    world->getObj(7)->Health = -1;
    world->Update(0.01F);
    // The lock is dropped and fish 5 is hit within the same step, so the freed bullet loses no
    // step before it can hit others.
    EXPECT_EQ(bullet.TargetId, -1);
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits[0].second, 5);
}

TEST_F(ClientStep, ABulletOutOfBouncesIsReturnedBeforeItCanHit) {
    auto world = Sea({{.id = 5, .x = 630, .y = 0}});
    RozIzBullet& bullet = Fire(*world, 635, 0);
    // One bounce is left, and the step from 635 to 645 uses it up. Fish 5 at 630 is close enough
    // to be hit if the hit check came first.
    bullet.BoundTime = 1;
    std::vector<std::int32_t> returned;
    bullet.OnRemove = [&](std::int32_t id) { returned.push_back(id); };
    world->Update(0.01F);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(returned, std::vector<std::int32_t>{bullet.ID});
    EXPECT_FLOAT_EQ(bullet.Pos.X, RozIzBullet::ParkedX);
}

TEST_F(ClientStep, ABulletAtNoFinitePointIsReturned) {
    auto world = Sea({});
    // NaN compares false with everything, so a plain range check alone would not notice this
    // bullet.
    Fire(*world, std::numeric_limits<float>::quiet_NaN(), 0);
    Fire(*world, 0, std::numeric_limits<float>::infinity());
    world->Update(0.01F);
    EXPECT_TRUE(world->activeBullets.empty());
    EXPECT_EQ(world->bulletPool.size(), 100U);
}

TEST_F(ClientStep, SpecialsAreHealedAfterAHitAndStandStillInTheDuel) {
    const FishRecord frog{.id = 9, .x = 0, .y = 0, .vx = 50, .type = Config::FishType::GoldenFrog};
    for (const TableRoomType room : {TableRoomType::Freedom, TableRoomType::Solo}) {
        SCOPED_TRACE(static_cast<int>(room));
        // The first room's hit would otherwise still be counted in the second.
        hits.clear();
        auto world = Sea({}, {frog}, room);
        Fire(*world, -60, 0, 5000);
        world->Update(0.01F);
        ASSERT_EQ(hits.size(), 1U);
        EXPECT_EQ(hits[0].second, 9);
        const RozIzObject& special = *world->getObj(9);
        EXPECT_EQ(special.Health, special.MaxHealth);
        // 50 x 0.01 = 0.5 in the open room, while the duel ignores the snapshot's speed.
        EXPECT_FLOAT_EQ(special.Pos.X, room == TableRoomType::Solo ? 0.0F : 0.5F);
    }
}

TEST_F(ClientStep, NormalFishLeaveTheSeaOnlyWhileNoWaveIsComing) {
    for (const State state : {State::Playing, State::WaitingForNewWave, State::NewWave}) {
        SCOPED_TRACE(static_cast<int>(state));
        // One step takes the fish from 1199 to 1201, just over the border.
        auto world = Sea({{.id = 5, .x = 1199, .y = 0, .vx = 200}});
        world->WorldState = state;
        world->Update(0.01F);
        const RozIzObject& fish = *world->getObj(5);
        EXPECT_EQ(fish.Health > 0, state != State::Playing);
        // Bounced back in a new wave, swimming on out while the sea empties for one.
        EXPECT_EQ(fish.V.X > 0, state == State::WaitingForNewWave);
    }
}

TEST_F(ClientStep, StepsAreClampedToASaneLength) {
    // Each call starts a new world at x = 0 with speed 10, so the result is ten times the step
    // length really used.
    const auto movedBy = [this](float delta) {
        auto world = Sea({{.id = 5, .x = 0, .y = 0, .vx = 10}});
        world->WorldState = State::NewWave;
        world->Update(delta);
        return world->getObj(5)->Pos.X;
    };
    EXPECT_EQ(movedBy(-5), 0);
    EXPECT_EQ(movedBy(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(movedBy(GameRozIz::MaxStepS), 10 * GameRozIz::MaxStepS);
    // The first step after attaching, measured from 1970.
    EXPECT_EQ(movedBy(1.7e9F), 10 * GameRozIz::MaxStepS);
    // Infinity is cut to the longest step, whereas NaN above counts as no time at all.
    EXPECT_EQ(movedBy(std::numeric_limits<float>::infinity()), 10 * GameRozIz::MaxStepS);
}

} // namespace
} // namespace RozIz::Libs
