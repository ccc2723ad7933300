// Snipe and rapid fire at an open table, charged through the shots: from the account's
// stock first (recorded), then at their prices once per use, never sold to a shot that could
// not follow; auto-shoot is free. What "state" tells of them.
#include "TableRoutesTest.hpp"
#include "server/items/ItemKind.hpp"
#include "server/tables/TableErrors.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <string>

namespace server::tables {
namespace {

using items::ItemKind;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using RozIz::Libs::Config;

// A shot of the first gun (10 in room 1) with a lock, rapid fire or auto-shoot.
[[nodiscard]] NodeRef PowerShot(std::int32_t target, bool rapidFire, bool isAuto = false) {
    auto body = ShotBody(0.5F).As<JSONObject>();
    body->Add("target", target);
    body->Add("rapidFire", rapidFire);
    body->Add("auto", isAuto);
    return body;
}

class PowerUpRoutesTest : public TableRoutesTest {
protected:
    // Shoots and says what the shot cost and whether it flew locked.
    struct Paid {
        std::int64_t cost = 0;
        std::int32_t target = 0;
    };
    Paid Fire(const NodeRef& shot) {
        const std::int64_t before = PlayerOf("1").Cash;
        const std::size_t echoes = Pushes("1", "OnShoot").size();
        clock.now += Config::MinTimeBetweenShooting; // within the pace
        Shoot("1", shot);
        const auto shots = Pushes("1", "OnShoot");
        EXPECT_EQ(shots.size(), echoes + 1) << "the shot went";
        return {before - PlayerOf("1").Cash, shots.back()["target"].To<std::int32_t>()};
    }
};

TEST_F(PowerUpRoutesTest, UsesComeFromTheStockThenArePaidOncePerUse) {
    const Member& alice = Join("alice_player");
    ASSERT_TRUE(items.Grant(alice.id, ItemKind::Snipe, 1, "gift"));
    ASSERT_EQ(Play("1", alice)["ok"], true);
    NodeRef state = Ask("1", "state");
    EXPECT_EQ(state["sn"], 1) << "the stock, free to use";
    EXPECT_EQ(state["rf"], 0);
    EXPECT_EQ(state["bomb"], 0) << "no bombs at an open table";

    const Paid first = Fire(PowerShot(77, false));
    EXPECT_EQ(first.cost, 10) << "the snipe came from the stock";
    EXPECT_EQ(first.target, 77);
    EXPECT_EQ(items.Stock(alice.id).snipe, 0);
    ASSERT_EQ(items.Changes(alice.id, 1).size(), 1U);
    EXPECT_EQ(items.Changes(alice.id, 1)[0].change, -1);
    EXPECT_EQ(items.Changes(alice.id, 1)[0].reason, "used at a table");
    EXPECT_EQ(Fire(PowerShot(77, false)).cost, 10) << "the same snipe";

    EXPECT_EQ(Fire(PowerShot(-1, true)).cost, 10 + Config::FastFireCost) << "rapid fire, paid";
    EXPECT_EQ(Fire(PowerShot(-1, true)).cost, 10) << "the same rapid fire";
    EXPECT_EQ(Fire(PowerShot(78, true)).cost, 10) << "both running";

    clock.now += static_cast<std::int64_t>(Config::SnipeDurationS * 1000);
    const Paid paid = Fire(PowerShot(79, false));
    EXPECT_EQ(paid.cost, 10 + Config::SnipeCost) << "a new snipe, the stock spent";
    EXPECT_EQ(paid.target, 79);
    EXPECT_EQ(Fire(PowerShot(80, false, true)).cost, 10) << "auto-shoot is free";
    EXPECT_EQ(Fire(PowerShot(-1, true)).cost, 10 + Config::FastFireCost) << "rapid fire's use ended too";

    state = Ask("1", "state");
    EXPECT_EQ(state["sn"], 0);
    EXPECT_EQ(state["rf"], 0);
    Tick(1);
    EXPECT_EQ(StoredCash(alice), PlayerOf("1").Cash) << "the prices go back with the balance";
    EXPECT_EQ(StoredCash(alice), 100000 - 8 * 10 - 2 * Config::FastFireCost - Config::SnipeCost);
}

TEST_F(PowerUpRoutesTest, AUseTheShotCouldNotFollowIsNotSold) {
    ASSERT_EQ(Play("1", Join("alice_player"))["ok"], true);
    PlayerOf("1").Cash = 10 + Config::SnipeCost - 1;
    const Paid locked = Fire(PowerShot(77, false));
    EXPECT_EQ(locked.cost, 10) << "the shot alone";
    EXPECT_EQ(locked.target, -1) << "flies without the lock";
    PlayerOf("1").Cash = 10 + Config::FastFireCost - 1;
    EXPECT_EQ(Fire(PowerShot(-1, true)).cost, 10);

    PlayerOf("1").Cash = 10 + Config::SnipeCost;
    const Paid exact = Fire(PowerShot(77, false));
    EXPECT_EQ(exact.cost, 10 + Config::SnipeCost);
    EXPECT_EQ(exact.target, 77);
    EXPECT_EQ(PlayerOf("1").Cash, 0);
}

} // namespace
} // namespace server::tables
