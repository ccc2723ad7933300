// The player's shots at a joined table: holding the sea fires at the fire period (faster in
// rapid fire), each shot paid locally, told to the server and echoed into the local world
// after the measured delay in whole seconds; what stops a shot (money, a duel not running,
// the dice game, a held button) and the money message once per press; targeted fire; the
// shot effects; and echoes whose table has ended.
#include "tests/table/TableSession.hpp"

#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSON.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/ParticleSystem.hpp"
#include "shell/session/StringUtil.hpp"
#include "table/ShotRules.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tabletest {
namespace {

using platform::engine::Vec2;
using RozIz::client::CPlayer;
using RozIz::client::RoomType;
using RozIz::Libs::Config;

constexpr Vec2 Aim{100, 50};
constexpr Vec2 Gun{-320, -320};

[[nodiscard]] std::int64_t GunPrice(int gun = 1) {
    return Config::GetBulletValue(1, static_cast<Config::BulletType>(gun));
}

class TableFire : public ::testing::Test {
protected:
    explicit TableFire(SessionOptions options = {.port = TableSession::TablePort, .balance = 100000})
        : session(options) {
        session.Join();
        world = session.net().world();
    }

    // The own bullets in flight in the local world.
    [[nodiscard]] long OwnBullets() const {
        return std::ranges::count_if(world->activeBullets,
                                     [](const RozIz::Libs::RozIzBullet* bullet) { return bullet->PlayerId == "me"; });
    }
    [[nodiscard]] std::size_t Shots() const { return session.Shots().size(); }

    TableSession session;
    std::shared_ptr<RozIz::Libs::GameRozIz> world;
};

TEST_F(TableFire, AShotIsPaidToldToTheServerAtItsAngleAndShownOnTheSeat) {
    const std::int64_t before = CPlayer::balance;
    session.driver.PressDownAt(Aim);
    session.driver.Release();
    const auto shots = session.Shots();
    ASSERT_EQ(shots.size(), 1u);
    const float degrees = std::atan2(Aim.y - Gun.y, Aim.x - Gun.x) * table::DegreesPerRadian;
    const auto body = shots[0].envelope["data"];
    EXPECT_FLOAT_EQ(body["rad"]->AsFloat(), degrees * table::RadiansPerDegree);
    EXPECT_EQ(body["type"]->AsInt(), 1);
    EXPECT_EQ(body["target"]->AsInt(), -1);
    EXPECT_FALSE(body["rapidFire"]->AsBool());
    EXPECT_FALSE(body["auto"]->AsBool());
    EXPECT_EQ(CPlayer::balance, before - GunPrice());
    EXPECT_EQ(session.driver.Text("Canvas/Seats/SeatInfo0/Balance/Value"),
              RozIz::client::StringUtil::FormatNumber(CPlayer::balance));
    EXPECT_EQ(std::ranges::count(session.driver.audio().PlayedClips(), "shot"), 1);

    // The server's echo carries the true balance; the own bullet is not added again.
    const long bullets = OwnBullets();
    session.driver.Frames(1);
    ASSERT_EQ(OwnBullets(), bullets);
    session.Current().Push(
        "OnShoot", Kestrum::JSON::Parse(R"({"type":1,"cash":"4321","playerId":"me","rad":0.5,"target":-1})"));
    session.driver.Frames(1);
    EXPECT_EQ(CPlayer::balance, 4321);
    EXPECT_EQ(OwnBullets(), bullets);
}

TEST_F(TableFire, HoldingTheSeaFiresFourTimesASecondAndRapidFireSixTimes) {
    session.HoldSea(Aim, 2.0);
    EXPECT_NEAR(static_cast<double>(Shots()), 8.0, 1.0);
    session.driver.Advance(0.5);
    session.net().SpeedUp();
    EXPECT_FLOAT_EQ(session.net().fire.shootDelayTimer(), 1.0f / 6.0f);
    const std::size_t before = Shots();
    session.HoldSea(Aim, 2.0);
    // A 1/6 s period lasts ten or eleven frames of 1/60 s, as the countdown's float sum falls.
    EXPECT_GE(Shots() - before, 10u);
    EXPECT_LE(Shots() - before, 13u);
    session.net().SpeedNormal();
    EXPECT_FLOAT_EQ(session.net().fire.shootDelayTimer(), 0.25f);
}

TEST_F(TableFire, TheBubblesPlayAtEveryManualShotAndTheWaveAtAPresssFirstOnly) {
    auto& bubbles = session.driver.Get<platform::ui::ParticleSystem>("Players/BubbleShot");
    auto& wave = session.driver.Get<platform::ui::ParticleSystem>("Players/WaveShot");
    session.driver.PressDownAt(Aim);
    EXPECT_TRUE(bubbles.isPlaying());
    EXPECT_TRUE(wave.isPlaying());
    EXPECT_EQ(session.driver.Find("Players/WaveShot").transform().localPosition().xy(), Aim);
    session.driver.Advance(1.5);
    EXPECT_TRUE(bubbles.isPlaying()) << "restarted at each shot";
    EXPECT_FALSE(wave.isPlaying()) << "not again within the press";
    session.driver.Release();
    session.driver.Advance(0.3);
    session.driver.PressDownAt(Aim);
    EXPECT_TRUE(wave.isPlaying());
    session.driver.Release();
}

TEST_F(TableFire, NoShotLeavesWhileAButtonIsHeldOrTheDiceGameIsOpen) {
    session.table().canShoot = false;
    session.HoldSea(Aim, 0.5);
    EXPECT_EQ(Shots(), 0u);
    session.table().canShoot = true;
    CPlayer::taixiuShown = true;
    session.HoldSea(Aim, 0.5);
    EXPECT_EQ(Shots(), 0u);
    CPlayer::taixiuShown = false;
    session.HoldSea(Aim, 0.1);
    EXPECT_EQ(Shots(), 1u);
}

// Mended: the Part raises the message on every frame the sea stays held.
TEST_F(TableFire, TooLittleMoneySendsNothingAndSaysSoOncePerPress) {
    CPlayer::balance = GunPrice() - 1;
    const std::int64_t before = CPlayer::balance;
    session.HoldSea(Aim, 1.0);
    EXPECT_EQ(Shots(), 0u);
    EXPECT_EQ(CPlayer::balance, before);
    const std::string alert = "Alert(Bạn không đủ Chip để chơi,true)";
    EXPECT_EQ(session.log.Count(alert), 1u);
    session.HoldSea(Aim, 1.0);
    EXPECT_EQ(session.log.Count(alert), 2u) << "a new press, a new message";
    EXPECT_EQ(OwnBullets(), 0);
}

class DuelFire : public TableFire {
protected:
    // The duel's guide panel, which would cover the sea, has had its three visits.
    DuelFire()
        : TableFire({.roomType = RoomType::Solo, .port = 8888, .balance = 100000, .settings = {{"POPUP_GUIDE", 3}}}) {}
};

TEST_F(DuelFire, ADuelThatDoesNotRunSaysSoAndFiresNothing) {
    session.HoldSea(Aim, 0.5);
    EXPECT_EQ(Shots(), 0u);
    EXPECT_GE(session.log.Count("ShowToast(Bạn không thể bắn vào lúc này,3)"), 1u);
    // An opponent sat down and the play started.
    session.table().SetActive(RozIz::client::GamePlayController::TableObject::waitingText, false);
    session.table().setSoloplaying(true);
    CPlayer::balanceSolo = 5000;
    session.HoldSea(Aim, 0.1);
    EXPECT_EQ(Shots(), 1u);
    // Mended: a duel's shot is paid with its play cash, never with the real balance.
    EXPECT_EQ(CPlayer::balanceSolo, 5000 - GunPrice());
    EXPECT_EQ(CPlayer::balance, 100000);
    EXPECT_EQ(session.driver.Text("Canvas/Seats/SeatInfo0/Balance/Value"),
              RozIz::client::StringUtil::FormatNumber(5000 - GunPrice()));
    CPlayer::balanceSolo = 0;
    session.HoldSea(Aim, 1.0);
    EXPECT_EQ(Shots(), 1u);
    EXPECT_EQ(session.log.Count("ShowToast(Bạn không đủ Chip để sử dụng loại súng này,3)"), 1u);
}

// The echo waits the one-way delay in whole seconds.
TEST_F(TableFire, TheOwnBulletEntersTheLocalWorldAfterTheDelayInWholeSeconds) {
    const struct {
        std::int64_t delayMs;
        double waitSeconds;
    } cases[] = {{0, 0.0}, {999, 0.0}, {1000, 1.0}, {2500, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delayMs);
        TableSession::SetDelayMs(c.delayMs);
        // The fire period of the last case's shot runs out first.
        session.driver.Advance(0.3);
        const long before = OwnBullets();
        session.driver.PressDownAt(Aim);
        EXPECT_EQ(OwnBullets(), before) << "never in the press's own frame";
        session.driver.Release();
        if (c.waitSeconds > 0) {
            EXPECT_EQ(OwnBullets(), before);
            session.driver.Advance(c.waitSeconds - 1.0 / 30);
            EXPECT_EQ(OwnBullets(), before);
            session.driver.Frames(1);
        }
        EXPECT_EQ(OwnBullets(), before + 1);
    }
}

TEST_F(TableFire, TheEchoShootsTheGunHeldWhenItRunsNotWhenPressed) {
    TableSession::SetDelayMs(1000);
    session.driver.PressDownAt(Aim);
    session.driver.Release();
    CPlayer::currentGun = 2;
    session.driver.Advance(1.1);
    ASSERT_EQ(Shots(), 1u);
    EXPECT_EQ(session.Shots()[0].envelope["data"]["type"]->AsInt(), 1);
    ASSERT_EQ(OwnBullets(), 1);
    EXPECT_EQ(world->activeBullets.back()->Type, Config::BulletType::Bullet2);
}

TEST_F(TableFire, AnEchoWhoseTableHasEndedDoesNothing) {
    TableSession::SetDelayMs(1000);
    session.driver.PressDownAt(Aim);
    session.driver.Release();
    session.driver.engine().scenes().Register(
        "Lobby", [](platform::engine::Scene&) -> std::optional<std::string> { return std::nullopt; });
    session.driver.engine().scenes().LoadScene("Lobby");
    session.driver.Advance(1.5);
    EXPECT_EQ(OwnBullets(), 0);
}

TEST_F(TableFire, TargetedFireAimsAtTheLockedFishEachPeriodWithoutEffects) {
    auto& table = session.table();
    table.allowSnip = true;
    session.driver.Advance(1.0);
    EXPECT_EQ(Shots(), 0u) << "no fish locked: nothing, the countdown stays due";

    // A fish on screen: the fish views let go of a lock on one that is off it or dead.
    const auto onScreen = std::ranges::find_if(world->allObjects, [](const RozIz::Libs::RozIzObject* object) {
        return object->Health > 0 && std::abs(object->Pos.X) < 500 && std::abs(object->Pos.Y) < 250;
    });
    ASSERT_NE(onScreen, world->allObjects.end());
    const RozIz::Libs::RozIzObject* fish = *onScreen;
    session.net().views->lock.targetId = fish->ID;
    session.net().views->lock.mousePos = {200, 100};
    session.driver.Frames(1);
    ASSERT_EQ(Shots(), 1u) << "at once";
    const auto body = session.Shots()[0].envelope["data"];
    EXPECT_EQ(body["target"]->AsInt(), fish->ID);
    EXPECT_FALSE(body["auto"]->AsBool());
    EXPECT_FLOAT_EQ(body["rad"]->AsFloat(),
                    std::atan2(100.0f - Gun.y, 200.0f - Gun.x) * table::DegreesPerRadian * table::RadiansPerDegree);
    EXPECT_FALSE(session.driver.Get<platform::ui::ParticleSystem>("Players/BubbleShot").isPlaying());
    session.driver.Advance(1.0);
    EXPECT_NEAR(static_cast<double>(Shots()), 5.0, 1.0);
}

// The world's hit report: a net where any bullet hit, a flash only for the player's own
// bullets, and one log line for a bullet or fish that has no view.
TEST_F(TableFire, AHitShowsANetAndFlashesTheFishOnlyForTheOwnBullet) {
    session.driver.PressDownAt(Aim);
    session.driver.Release();
    session.driver.Frames(1);
    ASSERT_EQ(OwnBullets(), 1);
    RozIz::Libs::RozIzBullet& bullet = *world->activeBullets.front();
    auto& sea = *session.net().views.Get();
    const auto onScreen = std::ranges::find_if(world->allObjects, [](const RozIz::Libs::RozIzObject* object) {
        return object->Health > 0 && std::abs(object->Pos.X) < 500 && std::abs(object->Pos.Y) < 250;
    });
    ASSERT_NE(onScreen, world->allObjects.end());
    const std::int32_t fishId = (*onScreen)->ID;
    auto& fish = *sea.getFishById(fishId);

    bullet.PlayerId = "someone else";
    world->OnBulletHitClient(bullet.ID, fishId);
    EXPECT_EQ(sea.effects().gridPool().inUseCount(), 1u);
    EXPECT_FALSE(fish.isShoot) << "another player's bullet only makes a net";
    bullet.PlayerId = "me";
    world->OnBulletHitClient(bullet.ID, fishId);
    EXPECT_EQ(sea.effects().gridPool().inUseCount(), 2u);
    EXPECT_TRUE(fish.isShoot);

    world->OnBulletHitClient(bullet.ID, 99999);
    EXPECT_EQ(sea.effects().gridPool().inUseCount(), 3u) << "the net comes before the fish is looked up";
    EXPECT_TRUE(session.Logged("no view of fish 99999"));
    world->OnBulletHitClient(99999, fishId);
    EXPECT_EQ(sea.effects().gridPool().inUseCount(), 3u);
    EXPECT_TRUE(session.Logged("no view of bullet 99999"));
}

// With every draw paying twice the bullet's value: a golden frog's coins fly for any shooter
// seated in the world (with the coin-drop sound), and the frog flashes for the own bullet only.
TEST(TableHit, AGoldenFrogHitThrowsDisplayCoinsToTheShootersSeat) {
    TableSession session({.port = TableSession::TablePort, .balance = 100000});
    session.Join(session.Snapshot(true, 0, {"p1"}));
    const testkit::ScopedValue<std::vector<float>> rates(Config::GOLDEN_FROG_WIN_RATE, {100});
    const testkit::ScopedValue<std::vector<float>> multiples(Config::GOLDEN_FROG_WIN_MULTIPLE, {2});
    const auto world = session.net().world();
    session.driver.PressDownAt(Aim);
    session.driver.Release();
    session.driver.Frames(1);
    ASSERT_FALSE(world->activeBullets.empty());
    RozIz::Libs::RozIzBullet& bullet = *world->activeBullets.front();
    const auto frog = std::ranges::find_if(world->allObjects, [](const RozIz::Libs::RozIzObject* object) {
        return object->Health > 0 && std::abs(object->Pos.X) < 500 && std::abs(object->Pos.Y) < 250;
    });
    ASSERT_NE(frog, world->allObjects.end());
    (*frog)->Type = Config::FishType::GoldenFrog;
    auto& sea = *session.net().views.Get();
    auto& fish = *sea.getFishById((*frog)->ID);
    const auto coinDrops = [&session] { return std::ranges::count(session.driver.audio().PlayedClips(), "coin"); };

    bullet.PlayerId = "p1";
    world->OnBulletHitClient(bullet.ID, (*frog)->ID);
    EXPECT_EQ(sea.effects().coinPool().inUseCount(), 3u) << "three coins to the other player's seat";
    EXPECT_FALSE(fish.isShoot);
    EXPECT_EQ(coinDrops(), 1);

    bullet.PlayerId = "nobody seated";
    world->OnBulletHitClient(bullet.ID, (*frog)->ID);
    EXPECT_EQ(sea.effects().coinPool().inUseCount(), 3u) << "no seat to fly to";

    bullet.PlayerId = "me";
    world->OnBulletHitClient(bullet.ID, (*frog)->ID);
    EXPECT_EQ(sea.effects().coinPool().inUseCount(), 6u);
    EXPECT_TRUE(fish.isShoot);
}

} // namespace
} // namespace tabletest
