// Snipe and rapid fire end to end over loopback, pressed on the client's table against the
// local server: rapid fire paid at once on the client and by the server with the first
// rapid shot, a snipe from the account's stock at the fish tapped, and the next snipe paid;
// the balance the client shows is the server's after every echo and at the next sign-in.
#include "tests/tableroad/TableRoad.hpp"

#include "server/items/ItemKind.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/PowerUpControls.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tableroad {
namespace {

using platform::engine::Vec2;
using RozIz::client::CPlayer;
using RozIz::Libs::Config;
using RozIz::Libs::RozIzObject;

constexpr const char* Snipe = "Canvas/PowerUps/btnSnip";
constexpr const char* Rapid = "Canvas/PowerUps/btnSpeedUp";

// A live fish well inside the screen, or null.
[[nodiscard]] const RozIzObject* FishToTap(const RozIz::Libs::GameRozIz& sea) {
    for (const RozIzObject* fish : sea.allObjects) {
        if (fish->Health > 0 && fish->Pos.X > Config::ScreenX + 150 &&
            fish->Pos.X < Config::ScreenX + Config::ScreenW - 150 && fish->Pos.Y > Config::ScreenY + 150 &&
            fish->Pos.Y < Config::ScreenY + Config::ScreenH - 150) {
            return fish;
        }
    }
    return nullptr;
}

// The shots' echoes in order, each with what it cost: the cash before it (the last echo or
// kill payment) less the cash after it.
struct Echo {
    std::int64_t cost = 0;
    std::int32_t target = -1;
};

// The cash the server told last (an echo or a kill payment).
[[nodiscard]] std::int64_t ServerCash(const TableRoad& road, std::int64_t start) {
    std::int64_t cash = start;
    for (const auto& push : road.heard) {
        if (push.route == "OnUpdateCash") {
            cash = push.body["cash"]->AsLong();
        } else if (push.route == "OnShoot") {
            cash = std::stoll(push.body["cash"]->Value());
        }
    }
    return cash;
}

[[nodiscard]] std::vector<Echo> Echoes(const TableRoad& road, std::int64_t start) {
    std::vector<Echo> echoes;
    std::int64_t cash = start;
    for (const auto& push : road.heard) {
        if (push.route == "OnUpdateCash") {
            cash = push.body["cash"]->AsLong();
        } else if (push.route == "OnShoot") {
            const std::int64_t after = std::stoll(push.body["cash"]->Value());
            echoes.push_back({cash - after, push.body["target"]->AsInt()});
            cash = after;
        }
    }
    return echoes;
}

class TablePowerUpsRoad : public ::testing::Test {
protected:
    TablePowerUpsRoad() {
        if (!road.QuickLogin()) {
            throw std::runtime_error("no sign-in");
        }
    }

    // Taps a fish to lock the snipe on it; the fish's id, or nothing when none could be tapped.
    std::optional<std::int32_t> TapAFish() {
        const auto sea = road.net().world();
        if (!road.FramesUntil([&] { return FishToTap(*sea) != nullptr; })) {
            return std::nullopt;
        }
        const RozIzObject* fish = FishToTap(*sea);
        const Vec2 at{fish->Pos.X, fish->Pos.Y};
        const std::int32_t id = fish->ID;
        road.driver.PressAt(at);
        return road.net().views->lock.targetId == id ? std::optional<std::int32_t>(id) : std::nullopt;
    }
    RozIz::client::PowerUpControls& powerUps() { return *road.table().powerUps.Get(); }
    // Until the client's balance is the one the server told last.
    [[nodiscard]] bool Settled(std::int64_t start) {
        return road.FramesUntil([&] { return CPlayer::balance == ServerCash(road, start); });
    }

    // Short bars, in the configuration the server starts with and sends.
    testkit::ScopedValue<float> shortSnipe{Config::SnipeDurationS, 1.5F};
    testkit::ScopedValue<float> shortRapidFire{Config::FastFireDuration, 1.5F};
    TableRoad road;
};

TEST_F(TablePowerUpsRoad, RapidFireAndSnipesCostOnTheClientWhatTheServerCharges) {
    ASSERT_TRUE(road.server.Items().Grant(CPlayer::id, server::items::ItemKind::Snipe, 1, "test"));
    road.EnterRoomOne();
    ASSERT_TRUE(road.Seated());
    EXPECT_EQ(CPlayer::snCount, 1);
    EXPECT_EQ(CPlayer::rfCount, 0);
    const std::int64_t start = CPlayer::balance;
    const std::int64_t price = Config::GetBulletValue(1, Config::BulletType::Bullet1);

    // Rapid fire: the client takes the price at the press, the server with the first shot.
    road.driver.Click(Rapid);
    EXPECT_EQ(CPlayer::balance, start - Config::FastFireCost);
    road.driver.PressDownAt({0, 100});
    ASSERT_TRUE(road.FramesUntil([&] { return Echoes(road, start).size() >= 2; }));
    road.driver.Release();
    auto echoes = Echoes(road, start);
    EXPECT_EQ(echoes[0].cost, price + Config::FastFireCost);
    EXPECT_EQ(echoes[1].cost, price) << "one price per use";
    ASSERT_TRUE(road.FramesUntil([&] { return !powerUps().cooldownSpeed(); }, 8.0));

    // A snipe from the stock: free on both sides, its shots locked on the tapped fish.
    ASSERT_TRUE(Settled(start));
    std::int64_t before = CPlayer::balance;
    std::size_t fired = Echoes(road, start).size();
    road.driver.Click(Snipe);
    EXPECT_EQ(CPlayer::balance, before) << "the stock pays";
    const auto target = TapAFish();
    ASSERT_TRUE(target.has_value());
    ASSERT_TRUE(road.FramesUntil([&] { return Echoes(road, start).size() > fired; }));
    echoes = Echoes(road, start);
    EXPECT_EQ(echoes[fired].target, *target);
    EXPECT_EQ(echoes[fired].cost, price);
    EXPECT_EQ(road.server.Items().Stock(CPlayer::id).snipe, 0);
    ASSERT_TRUE(road.FramesUntil([&] { return !powerUps().cooldownSnip(); }, 8.0));
    EXPECT_EQ(CPlayer::snCount, 0);

    // The next snipe is paid, by both, once the server's has run out too: it counts from the
    // first locked shot, a little after the press.
    static_cast<void>(road.FramesUntil([] { return false; }, 0.5));
    ASSERT_TRUE(Settled(start));
    before = CPlayer::balance;
    fired = Echoes(road, start).size();
    road.driver.Click(Snipe);
    EXPECT_EQ(CPlayer::balance, before - Config::SnipeCost);
    const auto second = TapAFish();
    ASSERT_TRUE(second.has_value());
    ASSERT_TRUE(road.FramesUntil([&] { return Echoes(road, start).size() > fired; }));
    EXPECT_EQ(Echoes(road, start)[fired].cost, price + Config::SnipeCost);
    ASSERT_TRUE(road.FramesUntil([&] { return !powerUps().cooldownSnip(); }, 8.0));

    // The last bullets land; the balance shown is the server's, also at the next sign-in.
    static_cast<void>(road.FramesUntil([] { return false; }, 1.5));
    ASSERT_TRUE(Settled(start));
    const std::int64_t last = CPlayer::balance;
    road.net().QuitGame();
    ASSERT_TRUE(road.FramesUntil([&] { return road.driver.IsActive("Popups/InforPanel"); }));
    EXPECT_EQ(CPlayer::balance, last);
    const auto again = road.QuickLogin();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ((*again)["cash"]->AsLong(), last);
}

} // namespace
} // namespace tableroad
