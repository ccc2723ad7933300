// What the tables tell their recorder, and what the community's recorder keeps of it: every
// payout (a kill with its fish, the golden frog's wins, a jackpot break) and every stay that
// ends, whichever way the player leaves; a duel only by the real money it moved, never by its
// virtual cash; the stay in the game history and the week's and month's totals, the wins in
// their lists; a failing store costs the table nothing.
#include "AccountTestKit.hpp"
#include "CommunityTestKit.hpp"
#include "FakeNetworkServer.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "server/community/GameHistory.hpp"
#include "server/community/PlayRecorder.hpp"
#include "server/community/Rankings.hpp"
#include "server/community/TableWins.hpp"
#include "server/items/ItemStore.hpp"
#include "server/routing/Router.hpp"
#include "server/tables/DuelPurse.hpp"
#include "server/tables/TableService.hpp"
#include "tests/kit/WorldProbe.hpp"
#include "world/CashSource.hpp"
#include "world/Config.hpp"
#include "world/RozIzObject.hpp"
#include "world/SeededRandom.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace server::tables {
namespace {

using Kestrum::JSONObject;
using Kestrum::NodeRef;
using RozIz::Libs::CashSource;
using RozIz::Libs::Config;

// Runs the real table service over a fake network. Requests enter through the network and router
// as a client's would, tests then change the seated world directly, and what the service tells its
// recorder collects in the two vectors.
class TableRecordsTest : public ::testing::Test {
protected:
    TableRecordsTest() {
        TableSettings settings;
        // A fixed seed gives every run the same sea.
        settings.makeRandom = [] { return std::make_unique<RozIz::Libs::SeededRandom>(7); };
        // The callbacks write into this fixture's vectors. These are declared before the service,
        // so they outlive it and can still take what it tells while being destroyed.
        settings.recorder = {.onPayout = [this](const TablePayout& payout) { payouts.push_back(payout); },
                             .onStay = [this](const TableStay& stay) { stays.push_back(stay); }};
        tables =
            std::make_unique<TableService>(store, items, jackpots, clients, JSONObject::Make(), std::move(settings));
        // The router keeps only a reference to the service, so it is made after it and, being
        // declared later, goes first.
        router = std::make_unique<routing::Router>(network, clients,
                                                   std::vector<std::reference_wrapper<routing::Service>>{*tables});
    }

    // A new account seated at a table (a duel with `solo` 1) of the room on the client's
    // connection.
    std::int64_t Seat(const std::string& client, const std::string& name, std::int32_t room = 1,
                      std::int32_t solo = 0) {
        // Registering makes the account only; the seat is taken by Play, which a test can call
        // again for the same account on another connection.
        const auto made = store.Register(name, "secret-1", "dev-1");
        EXPECT_EQ(made.status, accounts::RegisterStatus::Created);
        Play(client, name, made.account.id, room, solo);
        return made.account.id;
    }
    void Play(const std::string& client, const std::string& name, std::int64_t id, std::int32_t room = 1,
              std::int32_t solo = 0) {
        auto body = JSONObject::Make();
        body->Add("playerId", name);
        // The request carries what StartSession returned, not the password the account was
        // registered with.
        body->Add("password", *store.StartSession(id));
        body->Add("index", room);
        body->Add("solo", solo);
        // Each request gets a new message id from the shared counter, also when several clients
        // take turns.
        network.OnClientRequest(client, ++msgId, "play", body);
        EXPECT_EQ(network.Last().wire["ok"], true);
    }
    void Tick(std::int64_t ms) {
        // Time moves only here, and the service is given the very time the clock shows, so
        // countdowns and duels end without waiting.
        clock.now += ms;
        tables->Tick(clock.now);
    }
    // The duration is in seconds and the ticks are in milliseconds.
    [[nodiscard]] static std::int64_t DuelLengthMs() { return static_cast<std::int64_t>(Config::SOLO_DURATION * 1000); }
    [[nodiscard]] RozIz::Libs::GameRozIz& WorldOf(const std::string& client) {
        // The client has to be seated, since there is no world to return otherwise.
        return tables->SeatedTable(client)->World();
    }
    // The world's event of a win paid to the player, as the world raises it.
    static NodeRef CashEvent(const std::string& playerId, std::int64_t value, CashSource source) {
        auto event = JSONObject::Make();
        event->Add("playerId", playerId);
        event->Add("cash", std::int64_t{0});
        event->Add("value", value);
        event->Add("time", std::int64_t{0});
        // The source travels as its number, and it decides whether the recorder hears of a golden
        // frog win, a jackpot or nothing.
        event->Add("scr", static_cast<std::int32_t>(source));
        event->Add("cashGain", value);
        event->Add("expGain", std::int64_t{0});
        return event;
    }
    static NodeRef DieEvent(const std::string& playerId, std::int32_t fishId, std::int64_t value) {
        auto event = JSONObject::Make();
        event->Add("playerId", playerId);
        // Only the id of the fish is sent. Its type has to be looked up among the world's objects,
        // so the id must belong to one of them.
        event->Add("id", fishId);
        event->Add("value", value);
        event->Add("time", std::int64_t{0});
        return event;
    }

    ::testkit::ManualClock clock;
    // Both stores below open this one database file, so it is declared ahead of them and removed
    // after they close.
    accounts::testkit::TempDatabase file;
    accounts::AccountStore store{file.Path(), accounts::testkit::FastSettings()};
    items::ItemStore items{file.Path()};
    testkit::FakeNetworkServer network;
    routing::ClientDirectory clients;
    lobby::JackpotBook jackpots;
    std::vector<TablePayout> payouts;
    std::vector<TableStay> stays;
    std::unique_ptr<TableService> tables;
    std::unique_ptr<routing::Router> router;
    std::int32_t msgId = 0;
};

TEST_F(TableRecordsTest, AStayIsToldWithWhatItChangedHoweverThePlayerLeaves) {
    const std::int64_t alice = Seat("1", "alice_player");
    const std::int64_t bob = Seat("2", "bob_player", 2);
    // The world's balance is changed directly. A stay is measured as the balance at leaving less
    // the balance at sitting down, here 102500 less 100000.
    WorldOf("1").getPlayer("alice_player")->Cash += 2500; // what the sea paid
    network.OnClientRequest("1", ++msgId, "quit", JSONObject::Make());
    network.OnRemovePeer("2"); // bob's connection ends without a word
    // One player asks to quit and the other just loses the connection; both must be told, in the
    // order they left.
    ASSERT_EQ(stays.size(), 2U);
    EXPECT_EQ(stays[0].userId, alice);
    EXPECT_EQ(stays[0].room, 1);
    EXPECT_EQ(stays[0].roomType, RozIz::Libs::TableRoomType::Freedom);
    EXPECT_EQ(stays[0].cashChange, 2500);
    EXPECT_EQ(stays[1].userId, bob);
    EXPECT_EQ(stays[1].room, 2);
    // A stay that changed nothing is still told. Leaving it out of the history is the recorder's
    // decision, tested further down.
    EXPECT_EQ(stays[1].cashChange, 0);

    // The next seat measures from its own start: the balance the first one left.
    Play("3", "alice_player", alice);
    // The first stay's gain was written back to the account, so a new seat on another connection
    // starts from 102500.
    ASSERT_EQ(WorldOf("3").getPlayer("alice_player")->Cash, 102500);
    WorldOf("3").getPlayer("alice_player")->Cash -= 40;
    network.OnClientRequest("3", ++msgId, "quit", JSONObject::Make());
    ASSERT_EQ(stays.size(), 3U);
    // 102460 less 102500. Measured from the account's first balance it would wrongly be 2460.
    EXPECT_EQ(stays[2].cashChange, -40);
}

TEST_F(TableRecordsTest, PayoutsNameTheFishTheFrogOrTheJackpot) {
    const std::int64_t alice = Seat("1", "alice_player", 3);
    RozIz::Libs::GameRozIz& world = WorldOf("1");
    // Set to differ from the player id, so the payout shows which of the two names it carries.
    world.getPlayer("alice_player")->Nickname = "AliceFish";
    ASSERT_FALSE(world.allObjects.empty());
    RozIz::Libs::RozIzObject& fish = *world.allObjects.front();
    // The type is forced, so the expected value does not depend on what the seed put into the sea.
    fish.Type = Config::FishType::Shark;

    // Seven events follow and three of them are payouts. A kill raises both a death and a cash
    // event, and counting both would record the win twice, so the kill is taken from the death,
    // which knows the fish.
    world.OnObjectDie(DieEvent("alice_player", fish.ID, 9000));
    world.OnUpdateCash(CashEvent("alice_player", 9000, CashSource::KillFish)); // told by the death already
    world.OnUpdateCash(CashEvent("alice_player", 1200, CashSource::GoldenFrog));
    world.OnUpdateCash(CashEvent("alice_player", 730000, CashSource::KillAll));
    // Cash given to a player who ran out is no win.
    world.OnUpdateCash(CashEvent("alice_player", 0, CashSource::OutOfCash));
    world.OnObjectDie(DieEvent("", fish.ID, 0)); // a fish that swam away
    // A player who is not seated at this table has no account to credit, so the event is passed
    // over without an error.
    world.OnObjectDie(DieEvent("nobody_here", fish.ID, 500));

    ASSERT_EQ(payouts.size(), 3U);
    EXPECT_EQ(payouts[0].kind, PayoutKind::Kill);
    EXPECT_EQ(payouts[0].fishType, static_cast<std::int32_t>(Config::FishType::Shark));
    EXPECT_EQ(payouts[0].amount, 9000);
    EXPECT_EQ(payouts[0].userId, alice);
    EXPECT_EQ(payouts[0].nickname, "AliceFish");
    EXPECT_EQ(payouts[0].room, 3);
    EXPECT_EQ(payouts[1].kind, PayoutKind::GoldenFrog);
    // The frog's cash event names no fish, so the type is filled in from the source.
    EXPECT_EQ(payouts[1].fishType, static_cast<std::int32_t>(Config::FishType::GoldenFrog));
    EXPECT_EQ(payouts[1].amount, 1200);
    EXPECT_EQ(payouts[2].kind, PayoutKind::Jackpot);
    EXPECT_EQ(payouts[2].amount, 730000);
    // Recording must not swallow the event: the client still gets its push, with the value as text
    // on the wire.
    const auto died = network.PushesTo("1");
    EXPECT_TRUE(std::ranges::any_of(died, [](const auto& push) {
        return push.route == "OnObjectDie" && push.wire["value"]->Value() == "9000";
    })) << "the push still goes out as before";
}

TEST_F(TableRecordsTest, ADuelIsToldByTheRealMoneyItMovedNeverByItsVirtualCash) {
    // The stake of room 1, needed to work out the money each side gains or loses.
    const std::int64_t stake = *DuelPurse::StakeOf(1);
    const std::int64_t alice = Seat("1", "alice_player", 1, 1);
    const std::int64_t bob = Seat("2", "bob_player", 1, 1);
    // Both seats are taken, and one tick over the default countdown starts the play. The fixture
    // leaves that setting alone, so a fresh TableSettings gives the same length.
    Tick(TableSettings{}.duelCountdownMs);
    ASSERT_EQ(tables->SeatedDuel("1")->CurrentPhase(), DuelTable::Phase::Running);
    RozIz::Libs::GameRozIz& world = WorldOf("1");
    ASSERT_FALSE(world.allObjects.empty());
    auto bomb = JSONObject::Make();
    bomb->Add("type", std::int32_t{1});
    // The bomb makes the world raise real events of its own, besides those the test raises by hand
    // below.
    network.OnClientRequest("1", ++msgId, "useBombItem", bomb); // its kills and their sum (scr 2)
    ASSERT_EQ(network.Last().wire["ok"], true);
    // Puts alice ahead, so she wins the duel although she is gone when it ends.
    world.getPlayer("alice_player")->Cash += 30000; // the virtual cash grows
    world.OnObjectDie(DieEvent("alice_player", world.allObjects.front()->ID, 30000));
    world.OnUpdateCash(CashEvent("alice_player", 730000, CashSource::KillAll));
    // At an ordinary table this would end the stay and tell it. In a duel the result is still
    // open, so nothing may be told yet.
    network.OnRemovePeer("1"); // alice away from the running duel
    EXPECT_TRUE(payouts.empty()) << "no win of virtual cash is a big win or a jackpot";
    EXPECT_TRUE(stays.empty()) << "a duel seat's leave is no result";

    // One tick over the full length ends the duel, and both results are told at that moment, not
    // when the players leave.
    Tick(DuelLengthMs());
    ASSERT_EQ(stays.size(), 2U) << "told as the duel ends, the absent player too";
    EXPECT_EQ(stays[0].userId, alice);
    // The winner's change is the prize less her own stake, and the loser's is the stake alone. The
    // 30000 of virtual cash appears in neither.
    EXPECT_EQ(stays[0].cashChange, DuelPurse::PrizeOf(stake) - stake);
    EXPECT_EQ(stays[1].userId, bob);
    EXPECT_EQ(stays[1].cashChange, -stake);
    for (const TableStay& stay : stays) {
        EXPECT_EQ(stay.room, 1);
        EXPECT_EQ(stay.roomType, RozIz::Libs::TableRoomType::Solo);
    }
    network.OnClientRequest("2", ++msgId, "quit", JSONObject::Make());
    // The result was told at the end, so telling it again on leaving would count the same money
    // twice.
    EXPECT_EQ(stays.size(), 2U) << "leaving the ended duel tells nothing more";
}

TEST_F(TableRecordsTest, ADuelThatMovesNoMoneyIsNotTold) {
    // A stake given back before the play, then a draw: every stake goes back.
    Seat("1", "carol_player", 1, 1);
    // Carol leaves while still waiting for an opponent, so her stake goes back and she has no
    // result.
    network.OnClientRequest("1", ++msgId, "quit", JSONObject::Make());
    Seat("2", "alice_player", 1, 1);
    Seat("3", "bob_player", 1, 1);
    Tick(TableSettings{}.duelCountdownMs);
    // Nobody's cash was touched, so the two finish level and the duel is a draw.
    Tick(DuelLengthMs());
    ASSERT_EQ(tables->SeatedDuel("2")->CurrentPhase(), DuelTable::Phase::Ended);
    // Both ways of leaving are tried once more, as either could wrongly tell a stay of its own.
    network.OnClientRequest("2", ++msgId, "quit", JSONObject::Make());
    network.OnRemovePeer("3");
    EXPECT_TRUE(stays.empty());
    EXPECT_TRUE(payouts.empty());
}

// Drives the recorder directly against a real database, without a table. The hooks get hand-made
// payouts and stays, and the results are read back through the community's own queries.
class PlayRecorderTest : public ::testing::Test {
protected:
    // Reads the stored total in a transaction of its own, so it sees only what the recorder has
    // committed.
    [[nodiscard]] std::int64_t Total(community::RankingPeriod period, std::int64_t key, std::int64_t user) {
        return community::testkit::Transact(store, [&](accounts::AccountStore::Transaction& transaction) {
            return community::Rankings::TotalOf(transaction, {period, key}, user);
        });
    }
    [[nodiscard]] std::vector<community::TableWin> Wins(community::WinList list) {
        return community::testkit::Transact(store, [&](accounts::AccountStore::Transaction& transaction) {
            return community::TableWins::Recent(transaction, list, 50);
        });
    }

    community::testkit::TestClock clock;
    accounts::testkit::TempDatabase file;
    accounts::AccountStore store{file.Path(), accounts::testkit::FastSettings()};
    community::CommunitySettings settings = community::testkit::SettingsOn(clock);
    // The calendar runs on the test clock, so the week and month looked up below are the ones the
    // recorder wrote to.
    community::Calendar calendar{clock.Function(), settings.utcOffsetMinutes};
    // Constructed for its effect: the recorder's inserts need the tables to exist.
    community::Community schema{store, settings}; // the tables
    community::PlayRecorder recorder{store, calendar, settings};
};

TEST_F(PlayRecorderTest, AStayGoesIntoTheHistoryAndTheWeeksAndMonthsTotals) {
    // The same pair of callbacks the table service takes in its settings, so this is the path a
    // real table uses.
    const TableRecorder hooks = recorder.Hooks();
    hooks.onStay({.userId = 100001, .room = 2, .cashChange = 1500});
    hooks.onStay({.userId = 100001, .room = 1, .cashChange = -400});
    hooks.onStay({.userId = 100001, .room = 1, .cashChange = 0}); // sat down and left

    const auto history = community::testkit::Transact(store, [](accounts::AccountStore::Transaction& transaction) {
        return community::GameHistory::Recent(transaction, 100001);
    });
    // Three stays were told and two are kept: the one without a change leaves no row.
    ASSERT_EQ(history.size(), 2U);
    // The newest stay comes first, so the loss of 400 stands ahead of the gain of 1500.
    EXPECT_EQ(history[0].cashChange, -400);
    EXPECT_EQ(history[0].room, 1);
    EXPECT_EQ(history[0].mode, 0);
    EXPECT_EQ(history[0].createdMs, clock.Now());
    const std::int64_t today = calendar.Today();
    // Losses count against gains: 1500 less 400 is 1100, in the week and in the month alike.
    EXPECT_EQ(Total(community::RankingPeriod::Week, community::Calendar::WeekOf(today), 100001), 1100);
    EXPECT_EQ(Total(community::RankingPeriod::Month, community::Calendar::MonthOf(today), 100001), 1100);
}

TEST_F(PlayRecorderTest, BigWinsAndJackpotsGoIntoTheirLists) {
    const TableRecorder hooks = recorder.Hooks();
    // The amount is exactly the limit, which counts as a big win; the next payout is one below it
    // and must not.
    hooks.onPayout({.userId = 100001,
                    .nickname = "",
                    .room = 1,
                    .kind = PayoutKind::Kill,
                    .fishType = 7,
                    .amount = settings.bigWinMin});
    hooks.onPayout({.userId = 100002,
                    .nickname = "Small",
                    .room = 1,
                    .kind = PayoutKind::Kill,
                    .fishType = 1,
                    .amount = settings.bigWinMin - 1});
    // A jackpot of 5 is listed, so the limit for big wins does not apply to jackpots. No fish is
    // given, as a jackpot has none.
    hooks.onPayout({.userId = 100003, .nickname = "Lucky", .room = 2, .kind = PayoutKind::Jackpot, .amount = 5});

    const auto big = Wins(community::WinList::BigWins);
    ASSERT_EQ(big.size(), 1U);
    EXPECT_EQ(big[0].nickname, "ID 100001") << "never the user name";
    EXPECT_EQ(big[0].fishType, 7);
    const auto jackpots = Wins(community::WinList::Jackpots);
    ASSERT_EQ(jackpots.size(), 1U);
    EXPECT_EQ(jackpots[0].nickname, "Lucky");
    EXPECT_EQ(jackpots[0].room, 2);
}

TEST_F(PlayRecorderTest, AFailingStoreIsLoggedAndTheTableGoesOn) {
    // With these two tables gone the recorder's inserts fail, while the totals' table stays and
    // can still be queried at the end.
    community::testkit::Transact(store, [](accounts::AccountStore::Transaction& transaction) {
        transaction.Connection().Execute("DROP TABLE gameHistory");
        transaction.Connection().Execute("DROP TABLE tableWins");
    });
    platform::log::Capture log;
    const TableRecorder hooks = recorder.Hooks();
    // The hook is called from the middle of play, so an exception leaving it would reach the
    // table. It has to end inside as a log line naming the user.
    EXPECT_NO_THROW(hooks.onStay({.userId = 100001, .room = 1, .cashChange = 10}));
    EXPECT_NO_THROW(hooks.onPayout({.userId = 100001, .kind = PayoutKind::Jackpot, .amount = 10}));
    EXPECT_TRUE(log.Contains("community: a stay of user 100001 not recorded"));
    EXPECT_TRUE(log.Contains("community: a win of user 100001 not recorded"));
    // A total of 10 here would mean the totals were committed apart from the history, leaving a
    // ranking that no recorded stay explains.
    EXPECT_EQ(Total(community::RankingPeriod::Week, community::Calendar::WeekOf(calendar.Today()), 100001), 0)
        << "the stay's totals went with its history row";
}

} // namespace
} // namespace server::tables
