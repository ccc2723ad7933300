// Shots in both modes, and the server's payouts for kills and golden-frog hits.
#include "PlayTestKit.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;

// Fires shots and bombs at small hand-placed tables and checks the bullets, the player's figures
// and the events sent. `TableWith` builds the world, seats "p" and records events in the fixture's
// lists; a test then calls `Shoot`, and on the server one `Update` carries the bullet into the
// fish and settles the payout. Random draws are queued by the test before the step that uses them.
// Each `TableWith` call points `player` at the new world's player, while the event lists keep what
// earlier worlds sent until they are cleared.
class Shooting : public PlayTest {
protected:
    // A world of the given mode at blind index 1 (bullet values as the type values) with
    // "p" seated at seat 0.
    std::unique_ptr<GameRozIz> TableWith(std::int32_t serverId, const std::vector<FishRecord>& normal = {},
                                         const std::vector<FishRecord>& special = {}) {
        auto world = QueuedWorld(serverId);
        world->ParseJson(SnapshotJson(normal, special));
        player = world->RegisterPlayer("p", 1'000'000);
        world->OnUpdateCash = [this](const NodeRef& json) { cashEvents.push_back(json); };
        world->OnObjectDie = [this](const NodeRef& json) { deaths.push_back(json); };
        world->OnLevelUp = [this](const NodeRef& json) { levels.push_back(json); };
        world->OnShoot = [this](const NodeRef& json) { shots.push_back(json); };
        return world;
    }

    Player* player = nullptr;
    std::vector<NodeRef> cashEvents;
    std::vector<NodeRef> deaths;
    std::vector<NodeRef> levels;
    std::vector<NodeRef> shots;
};

TEST_F(Shooting, BulletLeavesTheMuzzleAtBulletSpeedAndThePriceIsPaid) {
    for (const std::int32_t mode : {ClientId, ServerNumber}) {
        SCOPED_TRACE(mode);
        shots.clear();
        auto world = TableWith(mode);
        // Any value but 0 will do: it lets the reset by the shot be seen.
        player->IdleTimeS = 50;
        world->Shoot("p", 0, Config::BulletType::Bullet3, -1, false, false);
        ASSERT_EQ(world->activeBullets.size(), 1U);
        const RozIzBullet& bullet = *world->activeBullets.front();
        // The seat at (-320, -320) with a 120 gun.
        EXPECT_FLOAT_EQ(bullet.Pos.X, -200);
        EXPECT_FLOAT_EQ(bullet.Pos.Y, -320);
        EXPECT_FLOAT_EQ(bullet.V.X, Config::BulletSpeed);
        EXPECT_FLOAT_EQ(bullet.V.Y, 0);
        EXPECT_EQ(bullet.Value, 50);
        EXPECT_FLOAT_EQ(bullet.Power, 100);
        EXPECT_EQ(bullet.PlayerId, "p");
        EXPECT_EQ(bullet.TargetId, -1);
        EXPECT_EQ(player->Cash, 1'000'000 - 50);
        // The price counts as a loss at once, before it is known whether the bullet hits.
        EXPECT_EQ(player->Profit, -50);
        EXPECT_EQ(player->IdleTimeS, 0);
        ASSERT_EQ(shots.size(), 1U);
        // The event carries the cash left after payment, 1000000 - 50, not the cash before it.
        EXPECT_EQ(shots[0].ToString(),
                  R"({"playerId":"p","rad":0,"type":3,"cash":999950,"time":1700000000000,"target":-1})");
    }
}

TEST_F(Shooting, PaymentEdges) {
    auto world = TableWith(ClientId);
    // Exactly the price: accepted, leaving 0.
    player->Cash = 100;
    world->Shoot("p", 0, Config::BulletType::Bullet4, -1, false, false);
    EXPECT_EQ(player->Cash, 0);
    EXPECT_EQ(world->activeBullets.size(), 1U);
    // A free shot with no cash flies at the full price and costs nothing.
    player->Item = Config::PowerUp::FreeShot;
    world->Shoot("p", 0, Config::BulletType::Bullet4, -1, false, false);
    ASSERT_EQ(world->activeBullets.size(), 2U);
    EXPECT_EQ(world->activeBullets.back()->Value, 100);
    EXPECT_EQ(player->Cash, 0);
    EXPECT_TRUE(cashEvents.empty());
    // Out of cash: the refusal event, no bullet, the idle time still reset.
    player->Item = Config::PowerUp::None;
    // Set so that the reset shows even though this shot is refused.
    player->IdleTimeS = 9;
    world->Shoot("p", 0, Config::BulletType::Bullet4, -1, false, false);
    EXPECT_EQ(world->activeBullets.size(), 2U);
    EXPECT_EQ(player->IdleTimeS, 0);
    ASSERT_EQ(cashEvents.size(), 1U);
    EXPECT_EQ(cashEvents[0].ToString(),
              R"({"playerId":"p","cash":0,"value":0,"time":1700000000000,"scr":1,"cashGain":0,"expGain":0})");
}

TEST_F(Shooting, IgnoredShotsChangeNothing) {
    auto world = TableWith(ClientId);
    player->IdleTimeS = 5;
    world->Shoot("nobody", 0, Config::BulletType::Bullet1, -1, false, false);
    // A null id must be ignored just like an unknown one.
    world->Shoot(nullptr, 0, Config::BulletType::Bullet1, -1, false, false);
    Config::IsMaintain = true;
    world->Shoot("p", 0, Config::BulletType::Bullet1, -1, false, false);
    // The flag is shared configuration and would block the later shots of this test as well.
    Config::IsMaintain = false;
    EXPECT_TRUE(world->activeBullets.empty());
    // All three refusals come before the idle time is reset, so such shots do not keep a player at
    // the table.
    EXPECT_EQ(player->IdleTimeS, 5);
    EXPECT_TRUE(shots.empty());
    // With every bullet in flight the shot is dropped, after the stamps.
    while (world->obtainBullet() != nullptr) {
    }
    player->TimeUseRapidFire = 0;
    world->Shoot("p", 0, Config::BulletType::Bullet1, -1, true, false);
    EXPECT_EQ(player->TimeUseRapidFire, now);
    // A bullet has to be found before the price is taken; in the other order a dropped shot would
    // still cost cash.
    EXPECT_EQ(player->Cash, 1'000'000);
    EXPECT_TRUE(shots.empty());
}

TEST_F(Shooting, TargetLockAndRapidFireStamps) {
    // The first two times are in seconds and `sinceLockMs` is in milliseconds, as the player's
    // stamps are.
    struct Case {
        float coolDown;
        float duration;
        std::int64_t sinceLockMs;
        bool isAuto;
        bool keepsTarget;
        bool restamps;
    };
    // Both limits count from the start of the lock. At 1.5 s with a cooldown of 1 s a new lock
    // starts although the old one could run for 10 s. At 15 s the 10 s lock is over and the 20 s
    // cooldown is not, so the target is dropped, unless the shot is automatic; at 25 s a new lock
    // is allowed.
    const Case cases[] = {
        {1, 10, 500, false, true, false},   {1, 10, 1500, false, true, true},   {20, 10, 15000, false, false, false},
        {20, 10, 25000, false, true, true}, {20, 10, 15000, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceLockMs);
        auto world = TableWith(ClientId);
        Config::SnipeCoolDownS = c.coolDown;
        Config::SnipeDurationS = c.duration;
        // Kept apart from the player's field, which the shot may overwrite.
        const std::int64_t lockStart = now - c.sinceLockMs;
        player->TimeUseSnipe = lockStart;
        world->Shoot("p", 0, Config::BulletType::Bullet1, 7, false, c.isAuto);
        ASSERT_EQ(world->activeBullets.size(), 1U);
        EXPECT_EQ(world->activeBullets.front()->TargetId, c.keepsTarget ? 7 : -1);
        EXPECT_EQ(player->TimeUseSnipe, c.restamps ? now : lockStart);
    }
    auto world = TableWith(ClientId);
    player->TimeUseRapidFire = now - 500;
    world->Shoot("p", 0, Config::BulletType::Bullet1, -1, true, false);
    EXPECT_EQ(player->TimeUseRapidFire, now - 500);
    // Now 1100 ms have passed since the stamp, enough for a new one where 500 ms was not.
    now += 600;
    world->Shoot("p", 0, Config::BulletType::Bullet1, -1, true, false);
    EXPECT_EQ(player->TimeUseRapidFire, now);
}

// A fish just in front of seat 0's gun: a shot at rad 0 hits it in the next step.
constexpr FishRecord InFrontOfTheGun{.id = 5, .x = -150, .y = -320};

TEST_F(Shooting, KillPaysFromFullHealthAndTheKillingBullet) {
    auto world = TableWith(ServerNumber, {InFrontOfTheGun});
    RozIzObject& fish = *world->getObj(5);
    // Set apart from the health left, so a payout from 50 instead of 1500 would show.
    fish.MaxHealth = 1500;
    fish.Health = 50;
    // Value that earlier bullets added does not count.
    fish.Value = 12345;
    world->Shoot("p", 0, Config::BulletType::Bullet2, -1, false, false);
    world->Update(0.01F);
    // 1500 x 20 / 100 = 300; exp = trunc(sqrt(30000)) + 1500.
    EXPECT_EQ(player->Cash, 1'000'000 - 20 + 300);
    // Profit includes the price of the shot, -20 + 300, while `CashGain` below counts the win
    // alone.
    EXPECT_EQ(player->Profit, 280);
    EXPECT_EQ(player->Exp, 1673);
    EXPECT_EQ(player->CashGain, 300);
    EXPECT_EQ(player->ExpGain, 1673);
    ASSERT_EQ(cashEvents.size(), 1U);
    EXPECT_EQ(cashEvents[0].ToString(),
              R"({"playerId":"p","cash":1000280,"value":300,"time":1700000000000,"scr":0,"cashGain":300,)"
              R"("expGain":1673})");
    ASSERT_EQ(deaths.size(), 1U);
    EXPECT_EQ(deaths[0].ToString(), R"({"playerId":"p","id":5,"value":300,"time":1700000000000})");
    EXPECT_TRUE(levels.empty());
    // The dead fish is moved off the table, so later bullets cannot meet it where it died.
    EXPECT_FLOAT_EQ(fish.Pos.X, 2000);
    EXPECT_EQ(world->deadFish, std::vector<RozIzObject*>{&fish});
    EXPECT_TRUE(world->activeBullets.empty());
}

TEST_F(Shooting, KillRaisesTheLevelOnce) {
    auto world = TableWith(ServerNumber, {InFrontOfTheGun});
    world->getObj(5)->MaxHealth = 1500;
    world->getObj(5)->Health = 1;
    // Level 1 ends at 8 + 32 + 1024 + 2048 = 3112.
    player->Exp = 2000;
    world->Shoot("p", 0, Config::BulletType::Bullet2, -1, false, false);
    world->Update(0.01F);
    ASSERT_EQ(levels.size(), 1U);
    // The kill adds 1673: 2000 + 1673 = 3673, and 3673 - 3112 = 561 carries over into level 2.
    EXPECT_EQ(levels[0].ToString(), R"({"playerId":"p","exp":561,"lv":2})");
    EXPECT_EQ(player->Level, 2);
    // The cash event follows the level-up with the new figures.
    ASSERT_EQ(cashEvents.size(), 1U);
}

TEST_F(Shooting, KillDuringAWaveIsNotQueuedAndALeftShooterIsNotPaid) {
    auto world = TableWith(ServerNumber, {InFrontOfTheGun});
    world->getObj(5)->Health = 1;
    world->WorldState = State::NewWave;
    // Long enough that the timer cannot end the wave during the step.
    world->waveLength = 1000;
    world->Shoot("p", 0, Config::BulletType::Bullet2, -1, false, false);
    // The bullet stays in flight after its shooter has gone, which is the case under test.
    ASSERT_NE(world->RemovePlayer("p", Config::QuitReason::Normal), nullptr);
    // A table without players goes to Waiting, where the step moves nothing. Without setting the
    // wave again the bullet would never reach the fish.
    world->WorldState = State::NewWave;
    world->Update(0.01F);
    EXPECT_TRUE(world->deadFish.empty());
    EXPECT_TRUE(cashEvents.empty());
    // The death is still reported, with the computed value: 1000 x 20 / 100.
    ASSERT_EQ(deaths.size(), 1U);
    EXPECT_EQ(deaths[0]["value"]->AsLong(), 200);
}

TEST_F(Shooting, GoldenFrogDrawTable) {
    struct Case {
        double draw;
        std::int64_t win;
    };
    // Rates 1, 5, 12, 16, 10 (running sums 1, 6, 18, 34, 44), multiples 5, 4, 3, 2, 0.5,
    // a bullet of value 100.
    const Case cases[] = {{0.005, 500}, {0.05, 400}, {0.07, 300}, {0.2, 200}, {0.43, 50}, {0.5, 0}, {0.999, 0}};
    // The draw times 100 is held against the running sums: 0.07 gives 7, which is past 6 but
    // within 18, so the third multiple pays 3 x 100 = 300. 0.5 gives 50, beyond the last sum 44,
    // and pays nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        cashEvents.clear();
        const FishRecord frog{.id = 9, .x = -150, .y = -320, .type = Config::FishType::GoldenFrog};
        auto world = TableWith(ServerNumber, {}, {frog});
        world->Shoot("p", 0, Config::BulletType::Bullet4, -1, false, false);
        // Queued right before the step, so that the frog's draw is the one to take it.
        random->doubles = {c.draw};
        world->Update(0.01F);
        const RozIzObject& hit = *world->getObj(9);
        EXPECT_EQ(hit.Health, hit.MaxHealth);
        EXPECT_EQ(player->Cash, 1'000'000 - 100 + c.win);
        EXPECT_EQ(player->PendingPushCash, c.win);
        // Announced later by the player step, not at the hit.
        EXPECT_TRUE(cashEvents.empty());
        // Still the full 3 s after a step of 0.01 s: the players' timers run before the bullets
        // hit, so a new win is not counted down in its own step.
        EXPECT_FLOAT_EQ(player->TimeToPush, c.win > 0 ? 3.0F : -1.0F);
    }
}

TEST_F(Shooting, GoldenFrogDrawStopsAtTheFirstSumReached) {
    // The lists differ in length on purpose: a rate without a multiple must pay 0 and not read
    // past the end.
    Config::GOLDEN_FROG_WIN_RATE = {25, 25};
    Config::GOLDEN_FROG_WIN_MULTIPLE = {1};
    // Both draws are exact in binary, so they land on the sums 25 and 50 themselves and show that
    // equality counts as reached.
    for (const double draw : {0.25, 0.5}) {
        SCOPED_TRACE(draw);
        const FishRecord frog{.id = 9, .x = -150, .y = -320, .type = Config::FishType::GoldenFrog};
        auto world = TableWith(ServerNumber, {}, {frog});
        world->Shoot("p", 0, Config::BulletType::Bullet4, -1, false, false);
        random->doubles = {draw};
        world->Update(0.01F);
        // 25 is reached at the first rate; 50 at the second, which has no multiple.
        EXPECT_EQ(player->PendingPushCash, draw == 0.25 ? 100 : 0);
    }
}

TEST_F(Shooting, GoldenFrogWinsWithinThreeSecondsAreAnnouncedTogether) {
    const FishRecord frog{.id = 9, .x = -150, .y = -320, .type = Config::FishType::GoldenFrog};
    auto world = TableWith(ServerNumber, {}, {frog});
    const auto hitFrog = [&] {
        // Put back before each shot, as the frog may have moved during the steps in between.
        world->getObj(9)->Pos.Set(-150, -320);
        world->Shoot("p", 0, Config::BulletType::Bullet4, -1, false, false);
        // 5 lies within the second sum, 6, so each hit wins 4 x 100 = 400.
        random->doubles = {0.05};
        world->Update(0.01F);
    };
    hitFrog();
    for (int i = 0; i < 10; ++i) {
        world->Update(0.1F);
    }
    hitFrog();
    EXPECT_EQ(player->PendingPushCash, 800);
    EXPECT_TRUE(cashEvents.empty());
    // sqrt(400 x 100) twice.
    EXPECT_EQ(player->Exp, 400);
    // Two more seconds make 3 s since the first win but only 2 s since the second. The event can
    // come now only if the second win did not restart the timer.
    for (int i = 0; i < 20; ++i) {
        world->Update(0.1F);
    }
    ASSERT_EQ(cashEvents.size(), 1U);
    EXPECT_EQ(cashEvents[0]["value"]->AsLong(), 800);
    EXPECT_EQ(cashEvents[0]["scr"]->AsInt(), 3);
    EXPECT_EQ(player->PendingPushCash, 0);
}

TEST_F(Shooting, ABombKillsAndPaysEveryLiveFishOnTheScreen) {
    // Two live fish on the screen, one beyond its edge, one on it but dead.
    auto world = TableWith(ServerNumber, {{.id = 5, .x = -150, .y = -320},
                                          {.id = 6, .x = 300, .y = 100},
                                          {.id = 7, .x = 1500, .y = 0},
                                          {.id = 8, .x = 0, .y = 0, .health = -1}});
    world->getObj(5)->MaxHealth = 1500;
    world->getObj(6)->MaxHealth = 1000;
    std::vector<NodeRef> items;
    world->OnItemUse = [&](const NodeRef& json) { items.push_back(json); };
    // 1500 x 20 / 100 + 1000 x 20 / 100.
    EXPECT_EQ(world->OnBombUse(*player, Config::BulletType::Bullet2), 500);
    // The bomb itself costs nothing: the 500 won is added in full.
    EXPECT_EQ(player->Cash, 1'000'500);
    EXPECT_EQ(player->Profit, 500);
    EXPECT_EQ(player->CashGain, 500);
    // trunc(sqrt(30000)) + 1500 and trunc(sqrt(20000)) + 1000: below the next level.
    EXPECT_EQ(player->Exp, 1673 + 1141);
    EXPECT_EQ(player->Item, Config::PowerUp::ClearStage);
    // Fish 8 was dead already, so it is neither reported nor paid a second time.
    ASSERT_EQ(deaths.size(), 2U);
    EXPECT_EQ(deaths[0].ToString(), R"({"playerId":"p","id":5,"value":300,"time":1700000000000})");
    EXPECT_EQ(deaths[1]["id"]->AsInt(), 6);
    EXPECT_EQ(deaths[1]["value"]->AsLong(), 200);
    EXPECT_EQ(world->deadFish, (std::vector<RozIzObject*>{world->getObj(5), world->getObj(6)}));
    EXPECT_LE(world->getObj(6)->Health, 0);
    EXPECT_GT(world->getObj(7)->Health, 0) << "off the screen";
    // One event covers the whole bomb, with the summed value, while deaths are reported fish by
    // fish.
    ASSERT_EQ(cashEvents.size(), 1U);
    EXPECT_EQ(cashEvents[0].ToString(),
              R"({"playerId":"p","cash":1000500,"value":500,"time":1700000000000,"scr":2,"cashGain":500,)"
              R"("expGain":2814})");
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].ToString(), R"({"playerId":"p","item":1,"duration":15,"profit":500})");

    // A bomb for nobody seated still kills, and pays nobody.
    deaths.clear();
    cashEvents.clear();
    auto other = TableWith(ServerNumber, {{.id = 5, .x = 0, .y = 0}});
    // The returned total is what was paid out, so it is 0 here although the death below still
    // reports 200.
    EXPECT_EQ(other->KillAllFishInScreen("nobody", Config::BulletType::Bullet2), 0);
    ASSERT_EQ(deaths.size(), 1U);
    EXPECT_EQ(deaths[0]["value"]->AsLong(), 200);
    EXPECT_TRUE(cashEvents.empty());
    // `player` is now the "p" of the second table, who must not be paid for a stranger's bomb.
    EXPECT_EQ(player->Cash, 1'000'000);
}

} // namespace
} // namespace RozIz::Libs
