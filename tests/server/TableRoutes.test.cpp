// The table routes as the table port serves them: the router, the table service and a real
// account store, on a clock the test moves. Hostile bodies, the one-seat rules, the pushes
// every seat hears, and the balances written back.
#include "TableRoutesTest.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "server/routing/Router.hpp"
#include "server/routing/RouterErrors.hpp"
#include "server/sqlite/SqliteConnection.hpp"
#include "server/tables/TableErrors.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/WorldProbe.hpp"
#include "world/Config.hpp"
#include "world/SeededRandom.hpp"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace server::tables {
namespace {

using Kestrum::JSONBinaryTag;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using RozIz::Libs::Config;

// Each refused body differs from a good one in a single field, and the good one is accepted at the
// end, so a refusal can only come from the field that was changed.
TEST_F(TableRoutesTest, PlayChecksItsBodyAndTheSession) {
    const Member& alice = Join("alice_player");
    const Member& bob = Join("bob_player");
    const NodeRef valid = PlayBody(alice);
    // Builds a fresh object on each call, so `valid` stays as it was for the later cases. A key is
    // replaced only where `valid` already has it; a name the body lacks would be left out without
    // any complaint.
    const auto with = [&](const char* key, NodeRef value) {
        auto body = JSONObject::Make();
        for (const auto& [name, node] : valid.As<JSONObject>()->Dict()) {
            body->Add(name, name == key ? value : node);
        }
        return NodeRef(body);
    };
    // Puts an empty node under the key first and then removes the key, all on the copy that `with`
    // made. The field is thus really absent, not present and null.
    const auto without = [&](const char* key) {
        NodeRef body = with(key, {});
        body->Remove(key);
        return body;
    };
    // The first nine bodies are wrong in form and must give Invalid. The last four are well formed
    // but match no session and must give WrongSession. An unknown name and a wrong password share
    // that one code, so the reply does not tell which of the two it was.
    const struct {
        const char* name;
        NodeRef body;
        std::int32_t err;
    } refused[] = {
        {"no playerId", without("playerId"), errors::Invalid},
        {"no password", without("password"), errors::Invalid},
        {"no index", without("index"), errors::Invalid},
        {"index -1", with("index", std::int32_t{-1}), errors::Invalid},
        {"index past the rooms", with("index", std::int32_t{4}), errors::Invalid},
        {"index 1.5", with("index", 1.5F), errors::Invalid},
        {"index a word", with("index", "one"), errors::Invalid},
        {"index an array", with("index", Kestrum::JSON::Parse("[1]")), errors::Invalid},
        {"solo 2", with("solo", std::int32_t{2}), errors::Invalid},
        {"the real password", with("password", "secret-1"), errors::WrongSession},
        {"another player's token", with("password", bob.token), errors::WrongSession},
        {"no such player", with("playerId", "nobody_here"), errors::WrongSession},
        {"a name in other letter case", with("playerId", "Alice_player"), errors::WrongSession},
    };
    // Every case asks from a connection of its own, 101 and up, so nothing carries over from one
    // case to the next. Connection "1" stays unused for the good body.
    int client = 100;
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const std::string id = std::to_string(++client);
        const NodeRef reply = Ask(id, "play", c.body);
        // The node's kind is checked besides its value: "ok" has to arrive as a real boolean.
        EXPECT_EQ(KindOf(reply["ok"]), JSONBinaryTag::BoolValue);
        EXPECT_EQ(reply["ok"], false);
        EXPECT_EQ(ErrOf(reply), c.err);
        EXPECT_EQ(tables.SeatedTable(id), nullptr);
        EXPECT_TRUE(Pushes(id, "OnEnterPlayer").empty());
    }
    // Refusing must come before a table is made. A table opened first and then left empty would be
    // counted here.
    EXPECT_EQ(tables.TableCount(), 0U);
    EXPECT_TRUE(network.signedIn.empty()) << "no refused connection counts as signed in";

    // The very body the refused cases were copied from. Its index of 1 is the room checked below.
    const NodeRef seated = Ask("1", "play", valid);
    EXPECT_EQ(seated["ok"], true);
    EXPECT_EQ(seated["config"]["FIRE_RATE"], 4) << "the server's configuration";
    ASSERT_NE(tables.SeatedTable("1"), nullptr);
    EXPECT_EQ(tables.SeatedTable("1")->RoomIndex(), 1);
    EXPECT_EQ(clients.Find("1")->account.userId, alice.id);
    EXPECT_EQ(network.signedIn, std::vector<net::ClientId>{"1"}) << "the port's sign-in deadline is lifted";
}

TEST_F(TableRoutesTest, AConnectionActsOnlyAsItsOwnPlayer) {
    const Member& alice = Join("alice_player");
    const Member& bob = Join("bob_player");
    // Nobody has played yet, so the refusal is the routing's NotSignedIn. After a quit the same
    // four routes answer with the table's NotSeated instead, because the connection is then signed
    // in but has no seat.
    for (const char* route : {"state", "quit", "chat", "useBombItem"}) {
        SCOPED_TRACE(route);
        EXPECT_EQ(ErrOf(Ask("1", route)), routing::errors::NotSignedIn);
    }
    // A shot is a notify and has no reply to carry an error. The four entries in `sent` are the
    // replies to the four requests above; a fifth would mean that the shot was answered or echoed.
    Shoot("1", ShotBody(1));
    EXPECT_EQ(network.sent.size(), 4U) << "a signed-out shot is dropped unanswered";

    ASSERT_EQ(Play("1", alice)["ok"], true);
    EXPECT_EQ(ErrOf(Play("1", alice)), errors::AlreadySeated);
    ASSERT_EQ(Play("2", bob)["ok"], true);

    // Bob's connection sends a shot that names alice. The name in the body must be ignored: bob
    // pays the 10, 100000 to 99990, and alice keeps her 100000.
    auto naming = ShotBody(1).As<JSONObject>();
    naming->Add("playerId", alice.name);
    Shoot("2", naming);
    const auto shots = Pushes("1", "OnShoot");
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(shots[0]["playerId"], "bob_player") << "a shot is the sender's own";
    EXPECT_EQ(PlayerOf("1").Cash, 100000);
    EXPECT_EQ(PlayerOf("2").Cash, 99990);

    // Alice holds no bomb, so the request is refused and her cash must not change either.
    EXPECT_EQ(ErrOf(Ask("1", "useBombItem", Kestrum::JSON::Parse(R"({"type":1})"))), errors::NoBomb);
    EXPECT_EQ(PlayerOf("1").Cash, 100000);

    ASSERT_EQ(Ask("2", "quit")["ok"], true);
    for (const char* route : {"state", "quit", "chat", "useBombItem"}) {
        SCOPED_TRACE(route);
        EXPECT_EQ(ErrOf(Ask("2", route)), errors::NotSeated);
    }
    // Quitting gives up the seat but not the account tied to the connection, so even alice's valid
    // token is refused here. Her own seat on connection "1" must come through untouched.
    EXPECT_EQ(ErrOf(Play("2", alice)), errors::OtherAccount) << "signed in as bob for good";
    EXPECT_EQ(tables.SeatedTable("1")->SeatOf("1")->userId, alice.id);
}

TEST_F(TableRoutesTest, PlayersSitAtTheOldestOpenTableOfTheirRoom) {
    platform::log::Capture log;
    int client = 0;
    // A table has four seats, numbered from 0. Clients 1 to 4 fill the first table and client 5
    // has to open the second.
    for (const char* name : {"alice_player", "bob_player", "carol_player", "dave_player", "erin_player"}) {
        const Member& member = Join(name);
        ASSERT_EQ(Play(std::to_string(++client), member)["ok"], true);
    }
    Table* first = tables.SeatedTable("1");
    ASSERT_NE(first, nullptr);
    for (const char* other : {"2", "3", "4"}) {
        EXPECT_EQ(tables.SeatedTable(other), first);
    }
    EXPECT_EQ(PlayerOf("4").PosIndex, 3);
    Table* second = tables.SeatedTable("5");
    ASSERT_NE(second, first) << "a full table";
    // The second table still has three free seats, but it belongs to room 1. A player for room 2
    // needs a third table.
    ASSERT_EQ(Play("6", Join("frank_player"), 2)["ok"], true);
    EXPECT_NE(tables.SeatedTable("6"), second);
    EXPECT_EQ(tables.SeatedTable("6")->RoomIndex(), 2);
    EXPECT_EQ(tables.TableCount(), 3U);

    // Bob leaves seat 1 of the first table, so both tables of room 1 now have space. The next
    // player must get the older table and exactly the seat that was freed.
    ASSERT_EQ(Ask("2", "quit")["ok"], true);
    ASSERT_EQ(Play("7", Join("grace_player"))["ok"], true);
    EXPECT_EQ(tables.SeatedTable("7"), first) << "the freed seat of the oldest table";
    EXPECT_EQ(PlayerOf("7").PosIndex, 1);

    // The id is read while the table still exists. Erin was its only player, so it is dropped once
    // she has quit and the service has ticked, and `second` must not be used after that.
    const std::int32_t dropped = second->Id();
    ASSERT_EQ(Ask("5", "quit")["ok"], true);
    Tick(1);
    EXPECT_EQ(tables.TableCount(), 2U);
    EXPECT_TRUE(log.Contains("tables: table " + std::to_string(dropped) + " made for room 1"));
    EXPECT_TRUE(log.Contains("tables: table " + std::to_string(dropped) + " of room 1 dropped"));
    // The log names players by user id and seat. The expected text is built from the ids the store
    // gave out, as those are not fixed in the test.
    EXPECT_TRUE(log.Contains("tables: client 1 (user " + std::to_string(members["alice_player"].id) +
                             ") took seat 0 of table " + std::to_string(first->Id()) + " with 100000"));
    EXPECT_TRUE(log.Contains("tables: user " + std::to_string(members["bob_player"].id) + " left seat 1 of table " +
                             std::to_string(first->Id()) + " (quit) with 100000, written"));
    // All the user names here end in "_player", so one search covers every one of them. Session
    // tokens and the shared password must be missing from each line as well.
    for (const std::string& line : log.Lines()) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("_player"), std::string::npos) << "no user name";
        for (const auto& [name, member] : members) {
            EXPECT_EQ(line.find(member.token), std::string::npos);
        }
        EXPECT_EQ(line.find("secret-1"), std::string::npos);
    }
}

TEST_F(TableRoutesTest, EverySeatHearsWhoEntersAndLeaves) {
    const Member& alice = Join("alice_player");
    const Member& bob = Join("bob_player");
    ASSERT_EQ(Play("1", alice)["ok"], true);
    // The first player to sit down is told of its own entry too, which is why the list holds one
    // push with nobody else at the table.
    const auto own = Pushes("1", "OnEnterPlayer");
    ASSERT_EQ(own.size(), 1U);
    EXPECT_EQ(own[0]->Keys(), (std::vector<std::string>{"playerId", "posIndex", "data"}));
    // Takes the push as the server wrote it. The client's reader guesses the kinds again, so a
    // wrong tag could not be seen in what `Pushes` returns.
    const NodeRef written = Sent("1", "OnEnterPlayer")[0].data;
    for (const NodeRef& text :
         {written["playerId"], written["data"]["playerId"], written["data"]["nickname"], written["data"]["avatar"]}) {
        EXPECT_EQ(KindOf(text), JSONBinaryTag::String) << "never typed by guessing: " << text.ToString();
    }
    EXPECT_EQ(own[0]["playerId"], "alice_player");
    EXPECT_EQ(own[0]["posIndex"], 0);
    const NodeRef data = own[0]["data"];
    EXPECT_EQ(data["id"].To<std::int64_t>(), alice.id) << "the client's own-shot test";
    EXPECT_EQ(data["playerId"], "alice_player");
    EXPECT_EQ(data["posIndex"], 0);
    EXPECT_EQ(data["cash"].To<std::int64_t>(), 100000);
    EXPECT_EQ(data["level"], 1);
    EXPECT_EQ(data["avatar"]->Value(), "0");

    // Bob hears two entries, alice's and then his own. Alice's list also grows to two, her own
    // from before and now bob's.
    ASSERT_EQ(Play("2", bob)["ok"], true);
    const auto toBob = Pushes("2", "OnEnterPlayer");
    ASSERT_EQ(toBob.size(), 2U) << "those seated first, then the joiner";
    EXPECT_EQ(toBob[0]["playerId"], "alice_player");
    EXPECT_EQ(toBob[1]["playerId"], "bob_player");
    EXPECT_EQ(toBob[1]["posIndex"], 1);
    const auto toAlice = Pushes("1", "OnEnterPlayer");
    ASSERT_EQ(toAlice.size(), 2U);
    EXPECT_EQ(toAlice[1]["playerId"], "bob_player");

    // The connection ends without a quit request. Those who stay must still hear of it, with
    // Disconnect as the reason, while nothing is pushed to the connection that is gone.
    network.OnRemovePeer("2");
    const auto left = Pushes("1", "OnLeavePlayer");
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0]["playerId"], "bob_player");
    EXPECT_EQ(left[0]["reason"], static_cast<std::int32_t>(Config::QuitReason::Disconnect));
    EXPECT_TRUE(Pushes("2", "OnLeavePlayer").empty());

    // Alice's count stays at 1, the push from bob's disconnect. A second one would mean that her
    // own quit was pushed to her on top of the reply.
    ASSERT_EQ(Ask("1", "quit")["ok"], true);
    EXPECT_EQ(Pushes("1", "OnLeavePlayer").size(), 1U) << "the quitter has the quit reply";
}

TEST_F(TableRoutesTest, StateIsTheSnapshotWithTheOpenTablesCounters) {
    ASSERT_EQ(Play("1", Join("alice_player"))["ok"], true);
    Tick(100);
    const NodeRef state = Ask("1", "state");
    // Keys are compared in their order as well as by name, so a field added to the snapshot or
    // moved within it has to be changed here too. "ok" stands last, after the table's own
    // counters.
    EXPECT_EQ(state->Keys(),
              (std::vector<std::string>{"objects", "sobjects", "bullets", "players", "time", "wstate", "blind",
                                        "blindIndex", "id", "rf", "sn", "remainTime", "bomb", "ok"}));
    EXPECT_EQ(state["objects"]->Count(), static_cast<int>(Config::NUMBER_OF_OBJECTS));
    EXPECT_EQ(state["sobjects"]->Count(), 2);
    EXPECT_EQ(state["wstate"], 1) << "playing";
    EXPECT_EQ(state["blindIndex"], 1);
    EXPECT_EQ(state["blind"].To<std::int64_t>(), Config::GetTableBlind(1));
    EXPECT_EQ(state["id"], tables.SeatedTable("1")->Id());
    EXPECT_EQ(state["time"].To<std::int64_t>(), clock.now);
    EXPECT_EQ(state["players"]->Count(), 1);
    // `state` is the decoded reply and would show a guessed kind. `network.Last()` is still that
    // same reply, since nothing has been sent in between, and its `data` holds the node as
    // written.
    EXPECT_EQ(KindOf(network.Last().data["players"][0]["playerId"]), JSONBinaryTag::String);
    // The four counters are present at an open table but stay at zero.
    for (const char* counter : {"rf", "sn", "bomb", "remainTime"}) {
        EXPECT_EQ(state[counter].To<double>(), 0) << counter;
    }
}

TEST_F(TableRoutesTest, ANewWaveReachesEverySeatWithItsSea) {
    // Short waves, set before the table's world reads them.
    const ::testkit::ScopedValue<float> playing(Config::PLAYING_WAVE_DURATION, 0.2F);
    const ::testkit::ScopedValue<float> waiting(Config::WAITING_WAVE_DURATION, 0.2F);
    ASSERT_EQ(Play("1", Join("alice_player"))["ok"], true);
    ASSERT_EQ(Play("2", Join("bob_player"))["ok"], true);
    // Finds the first push of the NewWave state, or gives an empty optional if there is none yet.
    // The whole record is returned because the checks below need both its decoded body and the
    // kinds as written.
    const auto newWave = [&](const std::string& client) {
        for (const auto& sent : Sent(client, "OnNewState")) {
            if (sent.wire["state"] == static_cast<std::int32_t>(RozIz::Libs::State::NewWave)) {
                return std::optional(sent);
            }
        }
        return std::optional<testkit::FakeNetworkServer::Sent>();
    };
    // Moves the clock by at most 50 times 100 ms, 5 seconds of game time, and stops once client 2
    // has heard the new wave. The limit makes a wave that never comes fail the checks below
    // instead of hanging the test.
    for (int i = 0; i < 50 && !newWave("2"); ++i) {
        Tick(100);
    }
    for (const char* client : {"1", "2"}) {
        SCOPED_TRACE(client);
        const auto states = Pushes(client, "OnNewState");
        // At least two states are due: the waiting one, which carries nothing but "state", and the
        // new wave, which brings the sea along. The size is asserted because `states[0]` is read
        // next.
        ASSERT_GE(states.size(), 2U);
        EXPECT_EQ(states[0]->Keys(), std::vector<std::string>{"state"});
        EXPECT_EQ(states[0]["state"], static_cast<std::int32_t>(RozIz::Libs::State::WaitingForNewWave));
        const auto wave = newWave(client);
        ASSERT_TRUE(wave);
        const NodeRef sea = wave->wire["world"];
        EXPECT_EQ(sea["objects"]->Count(), static_cast<int>(Config::NUMBER_OF_OBJECTS));
        EXPECT_FALSE(sea->HasKey("bullets"));
        EXPECT_EQ(sea["players"]->Count(), 2);
        EXPECT_EQ(KindOf(wave->data["world"]["players"][0]["playerId"]), JSONBinaryTag::String);
        const auto moved = Pushes(client, "OnUpdateObject");
        ASSERT_FALSE(moved.empty()) << "fish corrections reach the seats";
        EXPECT_TRUE(moved[0]->HasKey("id") && moved[0]->HasKey("time") && moved[0]->HasKey("px"));
    }
}

TEST_F(TableRoutesTest, ShotsArePaidPacedAndEchoedToEverySeat) {
    ASSERT_EQ(Play("1", Join("alice_player"))["ok"], true);
    ASSERT_EQ(Play("2", Join("bob_player"))["ok"], true);
    // Both shots are fired at the same clock time and both must pass, since a player may fire a
    // short burst. The balances follow from the prices: 100000 less 10 is 99990, less another 100
    // is 99890.
    Shoot("1", ShotBody(1.0F));
    Shoot("1", ShotBody(1.5F, 4));
    for (const char* client : {"1", "2"}) {
        SCOPED_TRACE(client);
        const auto shots = Pushes(client, "OnShoot");
        ASSERT_EQ(shots.size(), 2U);
        EXPECT_EQ(shots[0]["playerId"], "alice_player");
        EXPECT_EQ(KindOf(Sent(client, "OnShoot")[0].data["cash"]), JSONBinaryTag::String) << "decimal text";
        EXPECT_EQ(shots[0]["cash"]->Value(), "99990");
        EXPECT_EQ(shots[0]["type"], 1);
        EXPECT_EQ(shots[0]["target"], -1);
        EXPECT_FLOAT_EQ(shots[0]["rad"].To<float>(), 1.0F);
        EXPECT_EQ(shots[1]["cash"]->Value(), "99890") << "a Bullet4 of room 1 costs 100";
    }

    // The first body has a word for its angle, the second a bullet type that does not exist.
    // Neither may be echoed or paid for; the balance at the end of the test would show a charge.
    Shoot("1", Kestrum::JSON::Parse(R"({"rad":"left","type":1,"target":-1})"));
    Shoot("1", Kestrum::JSON::Parse(R"({"rad":1,"type":9,"target":-1})"));
    EXPECT_EQ(Pushes("2", "OnShoot").size(), 2U) << "malformed shots are dropped";

    // Two of the burst are spent: two more go at once, then one per spacing.
    for (int i = 0; i < 6; ++i) {
        // All six are fired without moving the clock. The burst is four shots and two are spent,
        // so two of these pass and four are dropped, which brings the pushes from 2 to 4.
        Shoot("1", ShotBody(1));
    }
    EXPECT_EQ(Pushes("2", "OnShoot").size(), 4U);
    // One spacing earns back a single shot, so of the two that follow only the first goes out.
    clock.now += Config::MinTimeBetweenShooting;
    Shoot("1", ShotBody(1));
    Shoot("1", ShotBody(1));
    EXPECT_EQ(Pushes("2", "OnShoot").size(), 5U);
    // Paid are the first shot (10), the Bullet4 (100) and three more of 10, two from the burst and
    // one after the spacing: 99860. Shots dropped for pace cost nothing.
    EXPECT_EQ(PlayerOf("1").Cash, 100000 - 10 - 100 - 3 * 10);
}

TEST_F(TableRoutesTest, PaidShotsGrowTheJackpotOfTheirRoomAndGun) {
    ASSERT_EQ(Play("1", Join("alice_player"))["ok"], true);
    // Bob fires in room 0 alongside alice. If his shots were counted for room 1, the sum checked
    // below would come out too high.
    ASSERT_EQ(Play("2", Join("bob_player"), 0)["ok"], true);
    const auto start = *jackpots.Value(1, 1);
    const auto version = jackpots.Version();
    for (int shot = 0; shot < 10; ++shot) {
        // A full spacing passes before each pair of shots, so none of the ten is dropped for pace.
        // A dropped one would make the expected sum wrong.
        clock.now += Config::MinTimeBetweenShooting;
        Shoot("1", ShotBody(1));
        Shoot("2", ShotBody(1)); // room 0 has no counter
    }
    // Ten shots of 10 at the configured rate, in millionths.
    const std::int64_t rate = std::llround(static_cast<double>(Config::JackpotRate) * 1e6);
    // The sum is worked out in whole millionths, and the part below one is cut off. At a rate of
    // 0.02, for example, 20000 times the 100 staked is 2000000, which adds 2. Without this check a
    // very low rate would add 0 and the test would prove nothing.
    ASSERT_GT(rate * 100, 1'000'000) << "the shots add something";
    EXPECT_EQ(*jackpots.Value(1, 1), start + rate * 100 / 1'000'000);
    EXPECT_NE(jackpots.Version(), version) << "the lobby pushes the change";
}

TEST_F(TableRoutesTest, BalancesGoBackToTheStoreOnceAndOnEveryLeave) {
    const Member& alice = Join("alice_player");
    const Member& bob = Join("bob_player");
    ASSERT_EQ(Play("1", alice)["ok"], true);
    ASSERT_EQ(Play("2", bob)["ok"], true);
    // Three shots fit into the burst of four without moving the clock, so all three are paid: 30
    // in total.
    for (int i = 0; i < 3; ++i) {
        Shoot("1", ShotBody(1));
    }
    // The shots have changed only the player's cash at the table so far; the store still holds the
    // old balance.
    EXPECT_EQ(StoredCash(alice), 100000) << "not before the step";
    Tick(1);
    EXPECT_EQ(StoredCash(alice), 99970) << "written at the server's next step";
    // A table that wrote its change of -30 a second time would leave 99940 here.
    Tick(1);
    EXPECT_EQ(StoredCash(alice), 99970) << "and not again";

    // The store is credited behind the table's back. The seat knows only its own 99960 after the
    // next shot, so writing that figure would wipe out the bonus. The table's change has to be
    // applied to what is stored: 99970 + 500 - 10 = 100460.
    ASSERT_TRUE(store.Credit(alice.id, 500).Ok()); // a daily bonus on the lobby meanwhile
    Shoot("1", ShotBody(1));
    // Level and experience are set directly on the player in the world, to show that leaving
    // writes them along with the cash.
    PlayerOf("1").SetLevel(2);
    PlayerOf("1").Exp = 77;
    const NodeRef quit = Ask("1", "quit");
    EXPECT_EQ(quit["ok"], true);
    EXPECT_EQ(quit["cash"].To<std::int64_t>(), 99960 + 500);
    EXPECT_EQ(StoredCash(alice), 99960 + 500);
    EXPECT_EQ(store.Find(alice.id)->level, 2);
    EXPECT_EQ(store.Find(alice.id)->exp, 77);
    EXPECT_EQ(ErrOf(Ask("1", "quit")), errors::NotSeated);
    EXPECT_EQ(StoredCash(alice), 99960 + 500) << "a second quit writes nothing";

    ASSERT_EQ(Play("1", alice)["ok"], true);
    EXPECT_EQ(PlayerOf("1").Cash, 100460) << "the next seat starts from the store";
    EXPECT_EQ(PlayerOf("1").Level, 2);

    // No tick follows these shots, so the write must come from the leaving itself: 100000 less two
    // times 10 is 99980.
    Shoot("2", ShotBody(1));
    Shoot("2", ShotBody(1));
    network.OnRemovePeer("2");
    EXPECT_EQ(StoredCash(bob), 99980) << "written when the connection ends";
}

TEST_F(TableRoutesTest, EveryTablesPlayOfAStepGoesInOneCommit) {
    platform::log::Capture log;
    const Member& alice = Join("alice_player");
    const Member& bob = Join("bob_player");
    ASSERT_EQ(Play("1", alice, 1)["ok"], true);
    ASSERT_EQ(Play("2", bob, 2)["ok"], true);
    ASSERT_NE(tables.SeatedTable("1"), tables.SeatedTable("2")) << "two tables";
    {
        // Bob's write fails inside the transaction: Alice's, at the other table, goes with it.
        sqlite::SqliteConnection raw(file.Path());
        // The trigger is set through a second connection to the same database file. It aborts any
        // change of bob's cash and leaves alice's row alone, so if her balance stays put too, the
        // two writes share one transaction.
        raw.Execute(
            "CREATE TRIGGER refuse_bob AFTER UPDATE OF cash ON accounts WHEN OLD.username = 'bob_player' "
            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    }
    Shoot("1", ShotBody(1));
    Shoot("2", ShotBody(1));
    Tick(1);
    // Alice's own update was valid and would have given 99990. It is undone together with bob's.
    EXPECT_EQ(StoredCash(alice), 100000);
    EXPECT_EQ(StoredCash(bob), 100000);
    EXPECT_TRUE(log.Contains("balances of 2 players not written: "));
    {
        // Removed before the retry is due, so that the next write can succeed.
        sqlite::SqliteConnection raw(file.Path());
        raw.Execute("DROP TRIGGER refuse_bob");
    }
    const std::size_t lines = log.Lines().size();
    // Stops 1 ms short of the retry interval: no write and no new log line may appear yet. The
    // single millisecond after it makes the write due.
    Tick(TableSettings{}.writeRetryIntervalMs - 1);
    EXPECT_EQ(StoredCash(alice), 100000) << "a failed write waits its interval";
    EXPECT_EQ(log.Lines().size(), lines) << "and is not logged at every step";
    Tick(1);
    // Compared with the cash in play and not with a fixed 99990, because the worlds have been
    // stepped on since the shots. The first check still makes sure that the shot was paid for.
    EXPECT_LT(PlayerOf("1").Cash, 100000);
    EXPECT_EQ(StoredCash(alice), PlayerOf("1").Cash);
    EXPECT_LT(PlayerOf("2").Cash, 100000);
    EXPECT_EQ(StoredCash(bob), PlayerOf("2").Cash);
}

TEST_F(TableRoutesTest, AnIdlePlayerIsSentAwayWithItsBalanceWritten) {
    // Half a second is the limit, and the loop below runs for 10 times 100 ms, one second. Alice
    // fires once at the start and goes over the limit; bob fires before each tick.
    const ::testkit::ScopedValue<float> idle(Config::MaxIdleTimeS, 0.5F);
    const Member& alice = Join("alice_player");
    ASSERT_EQ(Play("1", alice)["ok"], true);
    ASSERT_EQ(Play("2", Join("bob_player"))["ok"], true);
    Shoot("1", ShotBody(1));
    for (int i = 0; i < 10; ++i) {
        Shoot("2", ShotBody(1)); // bob keeps playing
        Tick(100);
    }
    for (const char* client : {"1", "2"}) {
        SCOPED_TRACE(client);
        // Alice made no request that could be answered, so unlike a player who quits she has to
        // get the push herself.
        const auto left = Pushes(client, "OnLeavePlayer");
        ASSERT_EQ(left.size(), 1U) << "the idle player is told too";
        EXPECT_EQ(left[0]["playerId"], "alice_player");
        EXPECT_EQ(left[0]["reason"], static_cast<std::int32_t>(Config::QuitReason::TimeOut));
    }
    EXPECT_EQ(StoredCash(alice), 99990);
    // The connection is still open and signed in; only the seat is gone.
    EXPECT_EQ(ErrOf(Ask("1", "state")), errors::NotSeated);
    EXPECT_NE(tables.SeatedTable("2"), nullptr);
}

TEST_F(TableRoutesTest, SittingDownElsewhereSendsTheOlderSeatAway) {
    // Held by a plain reference because the token is replaced below. `Play` reads the member's
    // token, so the second seat is taken with the new session.
    Member& alice = Join("alice_player");
    ASSERT_EQ(Play("1", alice)["ok"], true);
    Shoot("1", ShotBody(1));
    alice.token = *store.StartSession(alice.id); // a new sign-in on the lobby
    ASSERT_EQ(Play("3", alice)["ok"], true);

    const auto left = Pushes("1", "OnLeavePlayer");
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0]["reason"], static_cast<std::int32_t>(Config::QuitReason::Kick));
    // The old seat must be written before the new one reads its balance. In the other order the
    // new seat would start from 100000 and the 10 for the shot would be lost.
    EXPECT_EQ(StoredCash(alice), 99990);
    EXPECT_EQ(tables.SeatedTable("1"), nullptr);
    EXPECT_EQ(PlayerOf("3").Cash, 99990) << "one balance, carried over";
    Shoot("1", ShotBody(1));
    EXPECT_EQ(PlayerOf("3").Cash, 99990) << "the older connection acts for nobody";
    EXPECT_EQ(tables.TableCount(), 1U);
}

TEST_F(TableRoutesTest, ChatGoesToEverySeatAsCleanBoundedText) {
    ASSERT_EQ(Play("1", Join("alice_player"))["ok"], true);
    ASSERT_EQ(Play("2", Join("bob_player"))["ok"], true);
    const NodeRef said = Ask("1", "chat", Kestrum::JSON::Parse(R"({"msg":"xin chào cả bàn"})"));
    EXPECT_EQ(said["ok"], true);
    // A text made of digits is the hard case: the client's reader may take it for a number, so the
    // kind is checked on the push as the server wrote it.
    ASSERT_EQ(Ask("2", "chat", Kestrum::JSON::Parse(R"({"msg":"12345"})"))["ok"], true);
    for (const char* client : {"1", "2"}) {
        SCOPED_TRACE(client);
        const auto lines = Pushes(client, "OnChat");
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_EQ(lines[0]->Keys(), (std::vector<std::string>{"playerId", "msg"}));
        EXPECT_EQ(lines[0]["playerId"], "alice_player");
        EXPECT_EQ(lines[0]["msg"], "xin chào cả bàn");
        EXPECT_EQ(KindOf(Sent(client, "OnChat")[1].data["msg"]), JSONBinaryTag::String) << "digits stay a text";
    }
    // One byte over the limit, the smallest length that must be refused. The limit counts bytes,
    // so letters such as those of the greeting above use up more than one each.
    const std::string tooLong(TableSettings{}.chatMaxBytes + 1, 'a');
    // An empty text, one too long, one with a line break, an array and no "msg" at all. The \n is
    // an escape for the JSON parser, so the server sees a real line break.
    for (const std::string& body :
         {std::string(R"({"msg":""})"), R"({"msg":")" + tooLong + R"("})", std::string(R"({"msg":"a\nb"})"),
          std::string(R"({"msg":[1]})"), std::string("{}")}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(ErrOf(Ask("1", "chat", Kestrum::JSON::Parse(body))), errors::Invalid);
    }
    EXPECT_EQ(Pushes("2", "OnChat").size(), 2U);
}

TEST_F(TableRoutesTest, GiftLinesGoOnlyFromTheSendersSeatToASeatOfTheTable) {
    ASSERT_EQ(Play("1", Join("alice_player"))["ok"], true);    // seat 0
    ASSERT_EQ(Play("2", Join("bob_player"))["ok"], true);      // seat 1
    ASSERT_EQ(Play("3", Join("carol_player"), 2)["ok"], true); // seat 0 of another table
    // A gift line reads as the sender's seat, the receiver's seat and the gift, so "0;1;[gift]_0"
    // goes from seat 0 to seat 1. Alice, in seat 0, sends all of these lines.
    const struct {
        const char* line;
        bool relayed;
    } cases[] = {
        {"0;1;[gift]_0", true},
        {"0;0;[gift]_3", true},          // to one's own seat: harmless
        {"[emoticon]_2", true},          // a quick message
        {"<color=red>hi</color>", true}, // shown as plain text by the others
        {"1;0;[gift]_0", false},         // claims bob's seat
        {"0;9;[gift]_0", false},         // no seat 9
        {"0;2;[gift]_0", false},         // nobody at seat 2
        {"0;1;[gift]_x", false},
        {"hi [gift]_1", false}, // the client would take it for a gift
        {"0;1;[gift]_0;0;1;[gift]_0", false},
    };
    std::size_t relayed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto body = JSONObject::Make();
        body->Add("msg", c.line);
        const NodeRef reply = Ask("1", "chat", body);
        EXPECT_EQ(reply["ok"], c.relayed);
        if (!c.relayed) {
            EXPECT_EQ(ErrOf(reply), errors::Invalid);
        }
        relayed += c.relayed ? 1 : 0;
        // Bob's whole list is counted after each line, so a line relayed by mistake fails under
        // its own case and not somewhere later.
        const auto heard = Pushes("2", "OnChat");
        ASSERT_EQ(heard.size(), relayed);
        if (c.relayed) {
            EXPECT_EQ(heard.back()["playerId"], "alice_player");
            EXPECT_EQ(heard.back()["msg"], c.line);
        }
    }
    EXPECT_TRUE(Pushes("3", "OnChat").empty()) << "another table hears nothing";
    // Alice was refused a line starting with "1;0;" above. The same start is accepted from bob, so
    // it is judged by who sends it and not by its form alone.
    auto fromBob = JSONObject::Make();
    fromBob->Add("msg", "1;0;[gift]_1");
    EXPECT_EQ(Ask("2", "chat", fromBob)["ok"], true) << "bob's own seat is 1";
}

TEST_F(TableRoutesTest, ATableWhoseWorldFailsSendsItsPlayersAwayAndGoes) {
    platform::log::Capture log;
    const Member& alice = Join("alice_player");
    ASSERT_EQ(Play("1", alice)["ok"], true);
    Shoot("1", ShotBody(1));
    // The world's background work fails; the step that delivers its result throws.
    tables.SeatedTable("1")->World().TaskRun.QueueAction([]() -> std::any { throw std::runtime_error("broken sea"); },
                                                         [](const std::any&) {});
    // The failing work runs in the background, so how many ticks it takes is not known. The loop
    // ticks one world step at a time and sleeps 1 ms of real time to let the work finish; after 3
    // seconds it gives up and the checks fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (tables.TableCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        Tick(Config::SERVER_UPDATE_LOOP_MS);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(tables.TableCount(), 0U);
    EXPECT_TRUE(log.Contains("failed to step: broken sea"));
    const auto left = Pushes("1", "OnLeavePlayer");
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0]["reason"], static_cast<std::int32_t>(Config::QuitReason::Kick));
    // The shot was fired before the failure and no tick had written it by then. A table that was
    // simply thrown away would leave 100000 in the store.
    EXPECT_EQ(StoredCash(alice), 99990) << "written on the way out";
    EXPECT_EQ(ErrOf(Ask("1", "state")), errors::NotSeated);
    ASSERT_EQ(Play("1", alice)["ok"], true) << "a new table for the next game";
}

TEST_F(TableRoutesTest, TheWorldStepsByTheTimeThatPassed) {
    ASSERT_EQ(Play("1", Join("alice_player"))["ok"], true);
    // The player's play time serves as the measure of how far the world has been stepped.
    const auto played = [&] { return PlayerOf("1").PlayTimeS; };
    const float step = static_cast<float>(Config::SERVER_UPDATE_LOOP_MS) / 1000;
    // Ten steps are run and 5 ms are left over. The next tick is 5 ms short of a step, so an
    // eleventh happens only if the remainder was kept.
    Tick(10 * Config::SERVER_UPDATE_LOOP_MS + 5);
    EXPECT_NEAR(played(), 10 * step, 1e-4) << "whole steps; the rest waits";
    Tick(Config::SERVER_UPDATE_LOOP_MS - 5);
    EXPECT_NEAR(played(), 11 * step, 1e-4);
    // Going back a minute must run no steps, and time must then count from the new, earlier clock.
    // If the old time were kept, the world would stand still until the minute had passed again.
    Tick(-60'000); // the clock set back
    EXPECT_NEAR(played(), 11 * step, 1e-4);
    Tick(Config::SERVER_UPDATE_LOOP_MS);
    EXPECT_NEAR(played(), 12 * step, 1e-4);
    Tick(10'000); // a stall: the world does not race to catch up
    EXPECT_NEAR(played(), (12 + Table::MaxCatchUpSteps) * step, 1e-3);
    // Adds exactly one step, which shows that the rest of the stall was thrown away and not saved
    // up for later ticks.
    Tick(Config::SERVER_UPDATE_LOOP_MS);
    EXPECT_NEAR(played(), (13 + Table::MaxCatchUpSteps) * step, 1e-3);
}

} // namespace
} // namespace server::tables
