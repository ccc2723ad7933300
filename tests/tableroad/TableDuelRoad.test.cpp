// A duel end to end over loopback, the client's table scene against the local server and a
// second player beside it: the invitation heard in the other's lobby, the count-down when the
// other sits down, a bomb the server refuses (its count and button stay) and one it takes
// (count and button gone, the fish on the screen killed and paid in play cash), the end with
// the winner's panel and the result rows, and the real balances of both read back, never
// overwritten by the play cash.
#include "tests/tableroad/TableRoad.hpp"

#include "messaging/RequestBody.hpp"
#include "server/items/ItemKind.hpp"
#include "server/tables/DuelPurse.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"
#include "table/DuelHud.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tableroad {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::DuelHud;
using RozIz::client::StringUtil;
using RozIz::Libs::Config;
using server::items::ItemKind;

constexpr const char* Duel = "Canvas/Duel/";
constexpr const char* BombButton = "Canvas/PowerUps/btnBomb";
constexpr const char* OwnBalance = "Canvas/Seats/SeatInfo0/Balance/Value";

std::string At(const std::string& part) { return Duel + part; }

[[nodiscard]] std::int64_t Decimal(const Kestrum::NodeRef& node) { return std::stoll(node->Value()); }

TEST(TableDuelRoad, AnInvitedPlayerDuelsTheTableWhoseBombWinsAndBothRealBalancesComeBack) {
    // A short duel without free bombs, in the configuration the server starts with and sends.
    // The server's time is the wall clock's, the client's its frames': a loaded machine draws
    // fewer of them, so the duel leaves the bombs' animations time to spare.
    const testkit::ScopedValue<float> shortDuel(Config::SOLO_DURATION, 16.0F);
    const testkit::ScopedValue<std::int32_t> noFreeBombs(Config::SoloBomb, 0);
    TableRoad road;
    const std::int64_t stake = *server::tables::DuelPurse::StakeOf(1);
    const std::int64_t playCash = *server::tables::DuelPurse::VirtualCashOf(1);

    const TableRoad::PeerAccount bob = road.SignUpPeer("duel-road-bob", "BobOfTheRoad");
    ASSERT_TRUE(road.QuickLogin().has_value());
    road.NameSelf("AliceOfTheRoad");
    const std::int64_t start = CPlayer::balance;
    const std::int64_t alice = CPlayer::id;
    ASSERT_TRUE(road.server.Items().Grant(alice, ItemKind::Bomb, 1, "test"));

    // Waiting alone, the bomb from the stock shown.
    road.EnterDuelOfRoomOne();
    ASSERT_TRUE(road.Seated());
    // A first duel visit: the guide panel covers the table until it is closed.
    ASSERT_TRUE(road.driver.IsActive(At("soloGuidePanel")));
    road.driver.Click(At("soloGuidePanel/Panel/btnClose"));
    EXPECT_FALSE(road.driver.IsActive(At("soloGuidePanel")));
    EXPECT_EQ(road.net().Port, road.server.DuelPort());
    EXPECT_TRUE(road.driver.IsActive(At("btnInviteSolo")));
    EXPECT_TRUE(road.driver.IsActive(At("waitingText")));
    EXPECT_EQ(CPlayer::bombCount, 1);
    EXPECT_TRUE(road.driver.IsActive(BombButton));
    EXPECT_EQ(road.driver.Text(OwnBalance), StringUtil::FormatNumber(playCash));

    // The invitation reaches the other's lobby; the toast says so.
    road.driver.Click(At("btnInviteSolo"));
    ASSERT_TRUE(road.FramesUntil([&] { return !bob.lobby.HeardOf("OnInviteSolo").empty(); }));
    EXPECT_EQ(bob.lobby.HeardOf("OnInviteSolo")[0]["playerId"]->AsLong(), alice);
    ASSERT_TRUE(road.FramesUntil(
        [&] { return road.popupCalls.Count("ShowToast(" + std::string(DuelHud::InviteSentText) + ",3)") == 1; }, 2.0));
    EXPECT_FALSE(road.driver.IsActive(At("btnInviteSolo")));

    // The other sits down: the count-down, then the server's start of the play.
    Peer& bobDuel = road.SeatPeer(bob, road.server.DuelPort(), true);
    ASSERT_TRUE(road.FramesUntil([&] { return road.driver.IsActive(At("countDownStartObj")); }));
    EXPECT_FALSE(road.driver.IsActive(At("waitingText")));
    ASSERT_TRUE(road.FramesUntil([&] { return road.table().soloplaying(); }));

    // A bomb the server no longer has for the player is refused: count and button stay.
    ASSERT_TRUE(road.server.Items().TakeOne(alice, ItemKind::Bomb, "test"));
    road.driver.Click(BombButton);
    EXPECT_TRUE(road.driver.IsActive("Canvas/bgBlack"));
    ASSERT_TRUE(road.FramesUntil([&] { return !road.driver.IsActive("Canvas/bgBlack"); }));
    EXPECT_EQ(CPlayer::bombCount, 1);
    EXPECT_TRUE(road.driver.IsActive(BombButton));
    EXPECT_TRUE(road.HeardOf("OnUseBomb").empty());

    // Given again, it goes off: the fish on the screen die and are paid in play cash.
    ASSERT_TRUE(road.server.Items().Grant(alice, ItemKind::Bomb, 1, "test"));
    road.driver.Click(BombButton);
    ASSERT_TRUE(road.FramesUntil([&] { return !road.HeardOf("OnItemUse").empty(); }));
    ASSERT_TRUE(road.FramesUntil([&] { return !road.driver.IsActive(BombButton); }));
    EXPECT_EQ(CPlayer::bombCount, 0);
    EXPECT_EQ(road.server.Items().Stock(alice).bomb, 0);
    std::int64_t won = 0;
    for (const auto& death : road.HeardOf("OnObjectDie")) {
        if (death["playerId"]->Value() == CPlayer::userName) {
            won += Decimal(death["value"]);
            const auto* fish = road.net().world()->getObj(death["id"]->AsInt());
            ASSERT_NE(fish, nullptr);
            EXPECT_LE(fish->Health, 0);
        }
    }
    ASSERT_GT(won, 0) << "the bomb killed the fish on the screen";
    EXPECT_EQ(CPlayer::balanceSolo, playCash + won);
    EXPECT_EQ(road.driver.Text(OwnBalance), StringUtil::FormatNumber(playCash + won));
    EXPECT_EQ(CPlayer::balance, start) << "play cash never reaches the balance";

    // The end: the winner's panel with the prize, then both rows, then the way out.
    const std::int64_t prize = server::tables::DuelPurse::PrizeOf(stake);
    // Each player's connection hears the end in its own time.
    ASSERT_TRUE(road.FramesUntil(
        [&] { return !road.HeardOf("OnEndSolo").empty() && !bobDuel.HeardOf("OnEndSolo").empty(); }, 30.0));
    EXPECT_EQ(road.HeardOf("OnEndSolo")[0]["winner"]->Value(), CPlayer::userName);
    EXPECT_EQ(bobDuel.HeardOf("OnEndSolo").size(), 1U);
    EXPECT_TRUE(road.driver.IsActive(At("soloWinPanel")));
    EXPECT_FALSE(road.driver.IsActive(At("soloLosePanel")));
    ASSERT_TRUE(road.FramesUntil(
        [&] { return road.driver.Text(At("soloWinPanel/Panel/Prize")) == StringUtil::FormatNumber(prize); }, 6.0));
    ASSERT_TRUE(road.FramesUntil([&] { return road.driver.IsActive(At("resultPanel")); }, 10.0));
    EXPECT_EQ(road.driver.Text(At("resultPanel/Panel/Rows/Row0/Name")), "AliceOfTheRoad");
    EXPECT_EQ(road.driver.Text(At("resultPanel/Panel/Rows/Row1/Name")), "BobOfTheRoad");
    EXPECT_EQ(CPlayer::balance, start);

    ASSERT_TRUE(road.FramesUntil([&] { return CPlayer::balance != start; }, 10.0)) << "the table is left";
    EXPECT_EQ(CPlayer::balance, start - stake + prize);
    EXPECT_EQ(road.server.Accounts().Find(alice)->cash, start - stake + prize);
    const auto bobQuit = bobDuel.Ask("quit", RozIz::Libs::NoBody);
    ASSERT_TRUE(bobQuit.has_value());
    EXPECT_EQ((*bobQuit)["cash"]->AsLong(), 100000 - stake);
    EXPECT_EQ(road.server.Accounts().Find(bob.id)->cash, 100000 - stake);
}

} // namespace
} // namespace tableroad
