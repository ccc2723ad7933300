// The table road end to end over loopback: sign in by the device, enter room 1, the join chain
// to the table's own port, a shot's echo entering the local world after the measured delay,
// a kill paying the seat, the quit with its summary, and the balance read back at the next
// sign-in.
#include "tests/tableroad/TableRoad.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/engine/PlayerPrefs.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"
#include "world/TimeUtil.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tableroad {
namespace {

using platform::engine::Vec2;
using RozIz::client::CPlayer;
using RozIz::client::StringUtil;
using RozIz::Libs::Config;
using RozIz::Libs::RozIzObject;

constexpr const char* OwnBalance = "Canvas/Seats/SeatInfo0/Balance/Value";

[[nodiscard]] bool OnScreen(const RozIzObject& fish) {
    return fish.Health > 0 && fish.Pos.X > Config::ScreenX + 40 && fish.Pos.X < Config::ScreenX + Config::ScreenW - 40 &&
           fish.Pos.Y > Config::ScreenY + 40 && fish.Pos.Y < Config::ScreenY + Config::ScreenH - 40;
}

// Where the fish will be when a bullet from seat 0's muzzle gets there, in the sea's units (the
// player's own seat is not mirrored).
[[nodiscard]] Vec2 Lead(const RozIzObject& fish) {
    const RozIz::Libs::Vector gun = *Config::FindPlayerPos(0);
    float x = fish.Pos.X;
    float y = fish.Pos.Y;
    for (int pass = 0; pass < 3; ++pass) {
        const float flight =
            std::max(0.0F, std::hypot(x - gun.X, y - gun.Y) - Config::GUN_LENGTH) / Config::BulletSpeed;
        x = fish.Pos.X + fish.V.X * flight;
        y = fish.Pos.Y + fish.V.Y * flight;
    }
    return {x, y};
}

[[nodiscard]] const RozIzObject* Weakest(const RozIz::Libs::GameRozIz& sea) {
    const RozIzObject* weakest = nullptr;
    for (const RozIzObject* fish : sea.allObjects) {
        if (OnScreen(*fish) && (weakest == nullptr || fish->Health < weakest->Health)) {
            weakest = fish;
        }
    }
    return weakest;
}

[[nodiscard]] long OwnBullets(const RozIz::Libs::GameRozIz& sea) {
    return std::ranges::count_if(sea.activeBullets,
                                 [](const RozIz::Libs::RozIzBullet* bullet) { return bullet->PlayerId == CPlayer::userName; });
}

TEST(TableRoad, SignInJoinShootKillLeaveAndFindTheBalanceAtTheNextSignIn) {
    // The golden frog pays 3 s late; without its wins every kill is paid at once.
    const testkit::ScopedValue<std::vector<float>> noFrogWins(Config::GOLDEN_FROG_WIN_RATE, {});
    TableRoad road;
    const auto login = road.QuickLogin();
    ASSERT_TRUE(login.has_value());
    ASSERT_TRUE((*login)["ok"]->AsBool());
    const std::int64_t start = CPlayer::balance;
    ASSERT_GT(start, 0);

    // The join chain: "bestServer" names the table port, a new client there, "ping", "play",
    // "state"; the views and the resume record follow the snapshot.
    road.EnterRoomOne();
    ASSERT_TRUE(road.FramesUntil([&] {
        const auto* net = RozIz::client::WorldLiteNet::instance.Get();
        return net != nullptr && net->gameLoaded() && road.driver.IsActive("Players/Seat0");
    }));
    const auto sea = road.net().world();
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(road.gm().rozizClient()->rozizClient(), sea);
    EXPECT_EQ(CPlayer::port, road.server.TablePort());
    EXPECT_EQ(road.net().Port, road.server.TablePort());
    EXPECT_EQ(CPlayer::tableIndex, 1);
    auto& settings = road.driver.Settings();
    EXPECT_EQ(settings.GetInt("PrevTable", -1), sea->Id());
    EXPECT_EQ(settings.GetInt("PrevPort", -1), road.server.TablePort());
    EXPECT_EQ(settings.GetString("PrevScene", ""), CPlayer::SCENE_ROZIZ);
    EXPECT_GT(sea->allObjects.size(), 0u);
    EXPECT_TRUE(road.FramesUntil([&] { return !road.table().loadingPanel->activeSelf(); }, 2.0));
    EXPECT_TRUE(road.FramesUntil(
        [&] { return road.driver.Text("Canvas/PingLb").find(std::to_string(road.server.TablePort())) != std::string::npos; },
        2.0));
    EXPECT_EQ(road.driver.Text(OwnBalance), StringUtil::FormatNumber(start));
    const std::int64_t jackpot = road.server.Jackpots().Value(1, 1).value_or(-1);
    EXPECT_TRUE(road.FramesUntil(
        [&] { return road.driver.Text("Canvas/Jackpot/jackpotText") == StringUtil::FormatNumber(jackpot); }, 2.0))
        << road.driver.Text("Canvas/Jackpot/jackpotText");

    // A shot: paid at once, its own bullet in the local world after the measured delay (under
    // a second on loopback: the next frame).
    ASSERT_TRUE(road.FramesUntil([&] { return Weakest(*sea) != nullptr; }));
    ASSERT_LT(RozIz::Libs::TimeUtil::DelayMs(), 1000);
    const std::int64_t price = Config::GetBulletValue(1, Config::BulletType::Bullet1);
    road.driver.PressDownAt(Lead(*Weakest(*sea)));
    EXPECT_EQ(CPlayer::balance, start - price);
    EXPECT_EQ(OwnBullets(*sea), 0);
    road.Frame();
    EXPECT_EQ(OwnBullets(*sea), 1);

    // Held on the weakest fish until the server reports a kill of ours.
    const auto killed = [&] {
        const auto deaths = road.HeardOf("OnObjectDie");
        return std::ranges::any_of(deaths, [](const Kestrum::NodeRef& die) { return die["playerId"]->Value() == CPlayer::userName; });
    };
    const bool kill = road.FramesUntil(
        [&] {
            if (const RozIzObject* target = Weakest(*sea)) {
                road.driver.MovePointerAt(Lead(*target));
            }
            return killed();
        },
        40.0);
    road.driver.Release();
    ASSERT_TRUE(kill) << road.HeardOf("OnShoot").size() << " shots";
    // The last bullets land; every shot and kill is paid.
    static_cast<void>(road.FramesUntil([] { return false; }, 2.0));
    std::int64_t wins = 0;
    for (const auto& paid : road.HeardOf("OnUpdateCash")) {
        wins += paid["value"]->AsLong();
    }
    EXPECT_GT(wins, 0);
    const auto shots = static_cast<std::int64_t>(road.HeardOf("OnShoot").size());
    EXPECT_EQ(CPlayer::balance, start - price * shots + wins);
    EXPECT_EQ(road.driver.Text(OwnBalance), StringUtil::FormatNumber(CPlayer::balance)) << "the kill paid the seat";

    // Leaving: the summary, the record reset, the balance the server kept.
    const std::int64_t kept = CPlayer::balance;
    const std::int64_t gained = sea->getPlayer(CPlayer::userName)->CashGain;
    road.net().QuitGame();
    ASSERT_TRUE(road.FramesUntil([&] { return road.driver.IsActive("Popups/InforPanel"); }));
    EXPECT_EQ(CPlayer::balance, kept);
    EXPECT_EQ(road.driver.Text("Popups/InforPanel/Panel/Mine/Gain"), StringUtil::FormatNumber(gained));
    EXPECT_EQ(settings.GetInt("PrevPort", -1), 0);
    EXPECT_EQ(settings.GetString("PrevScene", "missing"), "");

    const auto again = road.QuickLogin();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ((*again)["cash"]->AsLong(), kept);
}

} // namespace
} // namespace tableroad
