// The duel, the power-ups and the table chat over loopback with the client's real facades
// and client worlds: an invitation, two players at a duel on the duel port, a refused bomb
// and a bomb from the stock with its kills paid, the end with its winner, the real balances
// read back; snipe and rapid fire at an open table with their costs; quick messages and gift
// lines between two clients, hostile gift lines not relayed. Short duels and snipes, set
// before the server takes its configuration.
#include "TableRoadTest.hpp"
#include "messaging/json/NumberText.hpp"
#include "server/items/ItemKind.hpp"
#include "server/shop/ShopErrors.hpp"
#include "server/shop/ShopTime.hpp"
#include "server/tables/DuelPurse.hpp"
#include "server/tables/TableErrors.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "world/Config.hpp"
#include "world/SeededRandom.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace server::game {
namespace {

using items::ItemKind;
using Kestrum::NodeRef;
using RozIz::client::CPlayer;
using RozIz::Libs::Config;
using RozIz::Libs::RozIzClient;
using RozIz::Libs::RozIzObject;

// Process-wide configuration for these tests, in force before the server reads it: a duel
// of 2 s with no free bombs, snipes of 0.3 s.
struct ShortPlay {
    ::testkit::ScopedValue<float> duel{Config::SOLO_DURATION, 2.0F};
    ::testkit::ScopedValue<std::int32_t> noFreeBombs{Config::SoloBomb, 0};
    ::testkit::ScopedValue<float> snipe{Config::SnipeDurationS, 0.3F};
};

// The duel port gets 0, which leaves the choice of a free port to the system, so the duels here do
// not share the lobby's port. The count-down is cut to 200 ms because these tests wait for it in
// real time.
[[nodiscard]] GameServerSettings DuelSettings() {
    GameServerSettings settings = testkit::LoopbackTest::TestSettings();
    settings.duelPort = 0; // a port of their own
    settings.tables.duelCountdownMs = 200;
    // Each call builds a new generator from the same seed, so every table made with it starts from
    // the same sequence of random numbers.
    settings.tables.makeRandom = [] { return std::make_unique<RozIz::Libs::SeededRandom>(20240611); };
    return settings;
}

// For amounts that travel as decimal text, such as "value" in "OnObjectDie" and "cash" in
// "OnShoot"; the other amounts here are read with AsLong.
[[nodiscard]] std::int64_t Decimal(const NodeRef& node) { return Kestrum::NumberText::ParseInt64(node->Value()).value; }

// The order of the bases matters: ShortPlay is built first and destroyed last, so its values are
// in place before the server of TableRoadTest exists and are put back only after it is gone.
class DuelEndToEnd : private ShortPlay, public testkit::TableRoadTest {
protected:
    DuelEndToEnd() : TableRoadTest(DuelSettings()) {}

    struct Player {
        std::string name;
        std::string token;
        std::int64_t id = 0;
        // Not owned: it points into the fixture's list of clients, which keeps the connection
        // alive.
        RozIzClient* lobby = nullptr;
    };
    // Registered and signed in on the lobby port, whose connection stays.
    Player SignUp(const std::string& name) {
        // The token that Register returns is dropped, since the login reply carries the one kept
        // in Player.
        static_cast<void>(Register(name));
        const NodeRef login = Login(name);
        EXPECT_TRUE(login["ok"]->AsBool()) << name;
        // Takes the newest client as the one Login has just used, so no other client may be opened
        // between the login and this line.
        return {name, login["password"]->Value(), login["userId"]->AsLong(), clients.back().get()};
    }
    // Reads the server's own account record, not what a client was told. The player must exist, as
    // the result of Find is used unchecked.
    [[nodiscard]] std::int64_t Stored(const Player& player) { return server.Accounts().Find(player.id)->cash; }
    [[nodiscard]] bool Heard(const RozIzClient& client, std::string_view route) {
        return !HeardBy(client, route).empty();
    }
};

// Two sums of money run side by side here: the real balance, which loses the stake and may gain
// the prize, and the virtual cash, which the bomb's kills raise. The checks keep asking that
// neither leaks into the other.
TEST_F(DuelEndToEnd, TwoPlayersDuelFromTheInvitationToTheEndAndFindTheirRealBalances) {
    const Player alice = SignUp("duel_alice");
    const Player bob = SignUp("duel_bob");
    const std::int64_t stake = *tables::DuelPurse::StakeOf(Room);
    const std::int64_t virtualCash = *tables::DuelPurse::VirtualCashOf(Room);
    // With the free bombs set to 0, this one bomb is the only one in the duel, so alice's use must
    // come from her stock and bob's must be refused.
    ASSERT_TRUE(server.Items().Grant(alice.id, ItemKind::Bomb, 1, "gift"));
    ASSERT_NE(server.DuelPort(), server.LobbyPort());

    RozIzClient& aliceDuel = SitDown(alice.name, alice.token, Road::Duel);
    // The push may arrive after the sitting down is done, and the next line reads element 0 of the
    // list, so at least one must have been heard.
    ASSERT_TRUE(PumpUntil([&] { return HeardEnterOf(aliceDuel, alice.name); }));
    EXPECT_EQ(HeardBy(aliceDuel, "OnEnterPlayer")[0]["data"]["cash"]->AsLong(), virtualCash);
    ASSERT_TRUE(AwaitDone([&](auto cb) { aliceDuel.SyncState(cb); }));
    // bombCount is static, so both clients of this process share it. It has to be read right after
    // the SyncState of the client meant, before bob's overwrites it.
    EXPECT_EQ(CPlayer::bombCount, 1) << "no free bombs here: the stock";
    EXPECT_GT(aliceDuel.rozizClient()->allObjects.size(), 0U) << "the sea of the waiting duel";
    EXPECT_EQ(Stored(alice), 100000 - stake);
    // The duel holds the stake: the shop changes nothing, on the duel's connection or another.
    ASSERT_TRUE(server.Shop().GiftCodes().Add("DUEL-GIFT", 5000, 10, shop::ShopTime::NowMs()));
    // Both connections belong to alice, so the refusal must follow the account and not the
    // connection. A refusal does not use the code up either: the same code is accepted at the end
    // of the test.
    for (RozIzClient* connection : {&aliceDuel, alice.lobby}) {
        const NodeRef gift = Await([&](auto cb) { connection->GiftCode("DUEL-GIFT", cb); });
        EXPECT_FALSE(gift["ok"]->AsBool());
        EXPECT_EQ(gift["err"]->AsInt(), shop::errors::GiftCode::AtTable);
    }

    const NodeRef invited = Await([&](auto cb) { aliceDuel.InviteSolo(cb); });
    EXPECT_TRUE(invited["ok"]->AsBool());
    // The reply reached alice on another connection than bob's push, and nothing orders the two,
    // so the push is waited for.
    ASSERT_TRUE(PumpUntil([&] { return Heard(*bob.lobby, "OnInviteSolo"); }));
    const NodeRef invitation = HeardBy(*bob.lobby, "OnInviteSolo")[0];
    EXPECT_EQ(invitation["playerId"]->AsLong(), alice.id);
    EXPECT_EQ(invitation["blindIndex"]->AsInt(), Room);
    EXPECT_FALSE(Heard(*alice.lobby, "OnInviteSolo")) << "not to oneself";
    // Sent at once, well inside the interval between two invitations, so the first one must block
    // it.
    const NodeRef again = Await([&](auto cb) { aliceDuel.InviteSolo(cb); });
    EXPECT_FALSE(again["ok"]->AsBool());
    EXPECT_EQ(again["err"]->AsInt(), tables::errors::InviteTooSoon);

    // Bob's arrival fills the duel and starts the count-down. "OnNewState" on both connections
    // then marks the start of play, before which a bomb would be refused for another reason.
    RozIzClient& bobDuel = SitDown(bob.name, bob.token, Road::Duel);
    ASSERT_TRUE(AwaitDone([&](auto cb) { bobDuel.SyncState(cb); }));
    EXPECT_EQ(CPlayer::bombCount, 0);
    ASSERT_TRUE(PumpUntil([&] { return HeardEnterOf(aliceDuel, bob.name) && HeardEnterOf(bobDuel, alice.name); }));
    ASSERT_TRUE(PumpUntil([&] { return Heard(aliceDuel, "OnNewState") && Heard(bobDuel, "OnNewState"); }))
        << "the play starts after the count-down";

    const NodeRef refused = Await([&](auto cb) { bobDuel.UseBomb(1, cb); });
    EXPECT_FALSE(refused["ok"]->AsBool()) << "no bomb left to bob";
    EXPECT_EQ(refused["err"]->AsInt(), tables::errors::NoBombLeft);
    EXPECT_FALSE(Heard(aliceDuel, "OnUseBomb"));

    const NodeRef bombed = Await([&](auto cb) { aliceDuel.UseBomb(1, cb); });
    ASSERT_TRUE(bombed["ok"]->AsBool());
    EXPECT_EQ(server.Items().Stock(alice.id).bomb, 0);
    // The grant above was a change too, with the reason "gift"; asking for one change must give
    // the later one, the use.
    EXPECT_EQ(server.Items().Changes(alice.id, 1)[0].reason, "used at a duel");
    // The reply comes on alice's connection; the bomb's pushes end with "OnItemUse" on each.
    ASSERT_TRUE(PumpUntil([&] { return Heard(aliceDuel, "OnItemUse") && Heard(bobDuel, "OnItemUse"); }));
    for (RozIzClient* seat : {&aliceDuel, &bobDuel}) {
        const auto used = HeardBy(*seat, "OnUseBomb");
        ASSERT_EQ(used.size(), 1U);
        EXPECT_EQ(used[0]["playerId"]->Value(), alice.name);
        std::int64_t won = 0;
        for (const NodeRef& death : HeardBy(*seat, "OnObjectDie")) {
            // Only deaths credited to alice count, because the sum is compared with what her bomb
            // paid.
            if (death["playerId"]->Value() == alice.name) {
                won += Decimal(death["value"]);
                // A dead fish can still be looked up by its id in the client's world, which lets
                // the test compare the client's sea with the push.
                const RozIzObject* fish = seat->rozizClient()->getObj(death["id"]->AsInt());
                ASSERT_NE(fish, nullptr);
                EXPECT_LE(fish->Health, 0) << "dead in the client's sea too";
            }
        }
        EXPECT_GT(won, 0) << "the bomb killed the fish on the screen";
        const auto paid = HeardBy(*seat, "OnUpdateCash");
        ASSERT_FALSE(paid.empty());
        // Nobody has fired a shot, so the bomb is the only thing that moved alice's virtual cash:
        // it must stand at the starting sum plus the kills, with no cost taken off.
        EXPECT_EQ(paid.back()["value"]->AsLong(), won) << "and paid for them";
        EXPECT_EQ(paid.back()["cash"]->AsLong(), virtualCash + won);
        EXPECT_EQ(HeardBy(*seat, "OnItemUse").size(), 1U);
    }

    // The play lasts 2 s of real time, so this wait gets a longer limit of its own.
    ASSERT_TRUE(PumpUntil([&] { return Heard(aliceDuel, "OnEndSolo") && Heard(bobDuel, "OnEndSolo"); },
                          std::chrono::seconds(10)));
    const std::int64_t prize = tables::DuelPurse::PrizeOf(stake);
    for (RozIzClient* seat : {&aliceDuel, &bobDuel}) {
        const NodeRef ended = HeardBy(*seat, "OnEndSolo")[0];
        // Bob still holds the virtual cash he started with and alice has her kills on top, so the
        // winner is certain as long as the bomb killed something.
        EXPECT_EQ(ended["winner"]->Value(), alice.name) << "more virtual cash";
        EXPECT_EQ(ended["winCash"]->AsLong(), prize);
    }
    const NodeRef aliceQuit = Await([&](auto cb) { aliceDuel.QuitGame(cb); });
    const NodeRef bobQuit = Await([&](auto cb) { bobDuel.QuitGame(cb); });
    ASSERT_TRUE(aliceQuit["ok"]->AsBool());
    ASSERT_TRUE(bobQuit["ok"]->AsBool());
    // With a stake of 5000 and a prize of 9500, alice would end at 100000 - 5000 + 9500 = 104500
    // and bob at 95000.
    EXPECT_EQ(aliceQuit["cash"]->AsLong(), 100000 - stake + prize);
    EXPECT_EQ(bobQuit["cash"]->AsLong(), 100000 - stake) << "the stake lost, nothing of the virtual cash";
    // A new login reads the balance from the account again, which shows that the result was stored
    // and not just told in the quit reply.
    EXPECT_EQ(Login(alice.name)["cash"]->AsLong(), 100000 - stake + prize);
    EXPECT_EQ(Login(bob.name)["cash"]->AsLong(), 100000 - stake);

    // The histories hold the real money, one stay each; the bomb's virtual wins are no big win.
    for (const auto& [player, result] : {std::pair{&alice, prize - stake}, std::pair{&bob, -stake}}) {
        SCOPED_TRACE(player->name);
        const NodeRef history = Await([&](auto cb) { player->lobby->GetHistory(cb); });
        ASSERT_EQ(history["data"]->Count(), 1);
        EXPECT_EQ(history["data"][0]["Type"]->AsInt(), 1);
        EXPECT_EQ(history["data"][0]["TableBlind"]->AsInt(), Room);
        EXPECT_EQ(history["data"][0]["Cash"]->AsLong(), result);
    }
    EXPECT_EQ(Await([&](auto cb) { alice.lobby->GetMessages(cb); })->Count(), 0);
    EXPECT_EQ(Await([&](auto cb) { alice.lobby->GetJackpotHistory(50, cb); })->Count(), 0)
        << "the bomb's sum is no jackpot break";
    // The code that was refused during the duel goes through now, and its 5000 is added to the
    // settled balance.
    const NodeRef gift = Await([&](auto cb) { alice.lobby->GiftCode("DUEL-GIFT", cb); });
    ASSERT_TRUE(gift["ok"]->AsBool()) << "the duel is over";
    EXPECT_EQ(gift["cash"]->AsLong(), 100000 - stake + prize + 5000);
}

// The plain shot costs 10 each time. A snipe or rapid fire adds its price once, when it starts,
// and a snipe from the stock adds nothing.
TEST_F(DuelEndToEnd, SnipeAndRapidFireCostTheirPricesOncePerUse) {
    const Player alice = SignUp("power_alice");
    ASSERT_TRUE(server.Items().Grant(alice.id, ItemKind::Snipe, 1, "gift"));
    RozIzClient& table = SitDown(alice.name, alice.token);
    ASSERT_TRUE(AwaitDone([&](auto cb) { table.SyncState(cb); }));
    EXPECT_EQ(CPlayer::snCount, 1);
    EXPECT_EQ(CPlayer::rfCount, 0);
    // The snipe needs a living fish to aim at, and a fish in the client's list may already be
    // dead.
    const auto live =
        std::ranges::find_if(table.rozizClient()->allObjects, [](const RozIzObject* fish) { return fish->Health > 0; });
    ASSERT_NE(live, table.rozizClient()->allObjects.end());
    const std::int32_t target = (*live)->ID;

    // Balance changes in the order the table told them: each shot's cash after paying, and
    // the kills' wins between.
    const auto echoes = [&] { return HeardBy(table, "OnShoot").size(); };
    // Replays alice's pushes from the start and gives the cost of the shot with that number,
    // counted from 1. For "OnShoot" 99990, "OnUpdateCash" 100040, "OnShoot" 100030 the costs are
    // 10 and 10; without the update in between, the second would come out as -40. The shot's echo
    // must have arrived, or the last cost seen is returned.
    const auto costOfShot = [&](std::size_t shot) {
        std::int64_t cash = 100000;
        std::int64_t cost = 0;
        std::size_t seen = 0;
        for (const auto& push : heard[&table]) {
            if (push.route == "OnUpdateCash") {
                cash = push.body["cash"]->AsLong();
            } else if (push.route == "OnShoot") {
                const std::int64_t after = Decimal(push.body["cash"]);
                cost = cash - after;
                cash = after;
                if (++seen == shot) {
                    break;
                }
            }
        }
        return cost;
    };
    // Shoot takes no callback, so the echoes are counted instead. The three shots go out together,
    // which puts the second within the 0.3 s of the first one's snipe.
    table.Shoot(0.5F, 1, target, false, false); // the snipe, from the stock
    table.Shoot(0.5F, 1, target, false, false); // the same snipe
    table.Shoot(0.5F, 1, -1, true, false);      // rapid fire, paid
    ASSERT_TRUE(PumpUntil([&] { return echoes() == 3; }));
    EXPECT_EQ(costOfShot(1), 10);
    EXPECT_EQ(HeardBy(table, "OnShoot")[0]["target"]->AsInt(), target);
    EXPECT_EQ(costOfShot(2), 10);
    EXPECT_EQ(costOfShot(3), 10 + Config::FastFireCost);
    // One snipe was granted and two sniping shots were fired: the second neither drew on the stock
    // nor cost extra, so it ran on the first one's time.
    EXPECT_EQ(server.Items().Stock(alice.id).snipe, 0);

    // 400 ms from here is past the 0.3 s of the snipe, which began before its echo was heard. The
    // wait pumps instead of sleeping, so pushes are still taken in.
    const auto snipeOver = Clock::now() + std::chrono::milliseconds(400);
    ASSERT_TRUE(PumpUntil([&] { return Clock::now() > snipeOver; }));
    table.Shoot(0.5F, 1, target, false, false); // a new snipe, paid
    ASSERT_TRUE(PumpUntil([&] { return echoes() == 4; }));
    EXPECT_EQ(costOfShot(4), 10 + Config::SnipeCost);
    ASSERT_TRUE(AwaitDone([&](auto cb) { table.SyncState(cb); }));
    EXPECT_EQ(CPlayer::snCount, 0);

    // Bullets still in flight may kill more: their pushes come before the quit reply.
    const NodeRef quit = Await([&](auto cb) { table.QuitGame(cb); });
    ASSERT_TRUE(quit["ok"]->AsBool());
    // Ends as the cash of the last push that carries any, whether a shot or a win. The 0 never
    // survives, since four shots were echoed.
    std::int64_t last = 0;
    for (const auto& push : heard[&table]) {
        if (push.route == "OnShoot") {
            last = Decimal(push.body["cash"]);
        } else if (push.route == "OnUpdateCash") {
            last = push.body["cash"]->AsLong();
        }
    }
    EXPECT_EQ(quit["cash"]->AsLong(), last) << "the prices went back with the balance";
    EXPECT_EQ(Stored(alice), last);
}

// A gift line starts with two seats, the giver's and the receiver's. Alice sits at 0 and bob at 1,
// so "0;1;[gift]_0" is hers to send and "1;0;[gift]_0" is not.
TEST_F(DuelEndToEnd, ChatWithQuickMessagesAndGiftsReachesTheTableAndHostileGiftsDoNot) {
    const Player alice = SignUp("chat_alice");
    const Player bob = SignUp("chat_bob");
    RozIzClient& aliceTable = SitDown(alice.name, alice.token);
    RozIzClient& bobTable = SitDown(bob.name, bob.token);
    ASSERT_TRUE(PumpUntil([&] { return HeardEnterOf(aliceTable, bob.name); }));
    ASSERT_EQ(HeardBy(bobTable, "OnEnterPlayer").back()["posIndex"]->AsInt(), 1);

    // One byte over the default limit, the shortest line that must be held back.
    const std::string tooLong(tables::TableSettings{}.chatMaxBytes + 1, 'x');
    for (const std::string& line :
         {std::string("[emoticon]_2"), std::string("0;1;[gift]_0"), std::string("1;0;[gift]_0"),
          std::string("0;9;[gift]_0"), tooLong, std::string("<color=red>Bắn mạnh lên</color>")}) {
        // The call completes for the held back lines as well, so the sender's side does not show
        // which ones were relayed.
        ASSERT_TRUE(AwaitDone([&](auto cb) { aliceTable.Chat(line, cb); })) << line;
    }
    ASSERT_TRUE(AwaitDone([&](auto cb) { bobTable.Chat("1;0;[gift]_1", cb); }));
    // Three of alice's six lines and bob's one make 4. Bob's line is sent last, after all of hers
    // were answered.
    ASSERT_TRUE(PumpUntil([&] { return HeardBy(aliceTable, "OnChat").size() == 4; }));

    std::vector<std::string> bobHeard;
    for (const NodeRef& line : HeardBy(bobTable, "OnChat")) {
        bobHeard.push_back(line["playerId"]->Value() + ": " + line["msg"]->Value());
    }
    EXPECT_EQ(bobHeard,
              (std::vector<std::string>{"chat_alice: [emoticon]_2", "chat_alice: 0;1;[gift]_0",
                                        "chat_alice: <color=red>Bắn mạnh lên</color>", "chat_bob: 1;0;[gift]_1"}))
        << "a gift claiming bob's seat, one to seat 9 and an over-long line are not relayed";
    EXPECT_EQ(HeardBy(aliceTable, "OnChat").back()["msg"]->Value(), "1;0;[gift]_1");
}

// Takes the test settings unchanged and leaves out ShortPlay, so the duel keeps its configured
// length; the test stops at the entrance and never waits for the play.
class SharedDuelPort : public testkit::TableRoadTest {
protected:
    SharedDuelPort() : TableRoadTest(TestSettings()) {}
};

TEST_F(SharedDuelPort, TheLobbyPortServesTheDuelsUnlessTheyHaveAPortOfTheirOwn) {
    ASSERT_EQ(server.DuelPort(), server.LobbyPort());
    const std::string token = Register("shared_port");
    RozIzClient& duel = SitDown("shared_port", token, Road::Duel);
    ASSERT_TRUE(PumpUntil([&] { return HeardEnterOf(duel, "shared_port"); }));
    EXPECT_EQ(HeardBy(duel, "OnEnterPlayer")[0]["data"]["cash"]->AsLong(), *tables::DuelPurse::VirtualCashOf(Room));
    // The stake leaves the real balance on this port as well, while the push above shows the
    // virtual cash.
    EXPECT_EQ(server.Accounts().FindByName("shared_port")->cash, 100000 - *tables::DuelPurse::StakeOf(Room));
}

} // namespace
} // namespace server::game
