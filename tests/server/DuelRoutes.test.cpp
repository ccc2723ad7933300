// The duels as a port serves them, on a clock the test moves: stakes taken and given back,
// the virtual cash apart from the balance, the count-down, the play and its end with the
// winner paid, a player away and back, the balance held meanwhile, the bombs, and the
// invitations.
#include "TableRoutesTest.hpp"
#include "messaging/json/NumberText.hpp"
#include "platform/log/Log.hpp"
#include "server/items/ItemKind.hpp"
#include "server/routing/RouterErrors.hpp"
#include "server/tables/DuelPurse.hpp"
#include "server/tables/TableErrors.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace server::tables {
namespace {

using items::ItemKind;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using RozIz::Libs::Config;

// Room 1 of the built-in configuration, with its prize: both stakes less the fee of 5%.
constexpr std::int64_t Stake = 5000;
constexpr std::int64_t VirtualCash = 5000;
// Both stakes make 10000, and 5% of that is 500.
constexpr std::int64_t Prize = 9500;
constexpr std::int64_t Start = 100000;

// The default type 1 is a valid one; tests of bad types write their JSON by hand.
[[nodiscard]] NodeRef BombBody(std::int32_t type = 1) {
    auto body = JSONObject::Make();
    body->Add("type", type);
    return body;
}

class DuelRoutesTest : public TableRoutesTest {
protected:
    // Ties the constants above to the configuration: if the room's amounts change, this fails
    // first and explains the wrong sums in the tests.
    DuelRoutesTest() {
        EXPECT_EQ(DuelPurse::StakeOf(1), Stake);
        EXPECT_EQ(DuelPurse::VirtualCashOf(1), VirtualCash);
    }

    // The member of that name, joined when new.
    const Member& Someone(const std::string& name) { return members.contains(name) ? members[name] : Join(name); }
    // Alice on "1" and bob on "2" at one duel, its count-down over: the play runs.
    void StartDuel() {
        // Someone is used instead of Join so that a test may create a player and change its
        // balance before the duel starts.
        ASSERT_EQ(PlayDuel("1", Someone("alice_player"))["ok"], true);
        ASSERT_EQ(PlayDuel("2", Someone("bob_player"))["ok"], true);
        Tick(TableSettings{}.duelCountdownMs);
        ASSERT_EQ(Duel().CurrentPhase(), DuelTable::Phase::Running);
    }
    // Finds the duel through a client seated at it, so the client must still have its seat. A test
    // that removes the client keeps a pointer taken before.
    [[nodiscard]] DuelTable& Duel(const std::string& client = "1") {
        DuelTable* duel = tables.SeatedDuel(client);
        EXPECT_NE(duel, nullptr) << client;
        return *duel;
    }
    // Moves the clock by the whole length of the play in one step, from seconds to milliseconds.
    // Time already played does not matter: the clock then simply lands past the end.
    void PlayOut() { Tick(static_cast<std::int64_t>(Config::SOLO_DURATION * 1000)); }
    [[nodiscard]] static std::int64_t Decimal(const NodeRef& node) {
        return Kestrum::NumberText::ParseInt64(node->Value()).value;
    }
};

TEST_F(DuelRoutesTest, TheStakesGoInTheVirtualCashIsPlayedAndTheWinnerIsPaid) {
    const Member& alice = Join("alice_player");
    const Member& bob = Join("bob_player");
    ASSERT_EQ(PlayDuel("1", alice)["ok"], true);
    // The stake is taken on sitting down, before there is an opponent.
    EXPECT_EQ(StoredCash(alice), Start - Stake);
    const auto entered = Pushes("1", "OnEnterPlayer");
    ASSERT_EQ(entered.size(), 1U);
    EXPECT_EQ(entered[0]["data"]["cash"], VirtualCash) << "the client's duel balance";
    NodeRef state = Ask("1", "state");
    EXPECT_EQ(state["wstate"], 1) << "the sea swims while the duel waits";
    EXPECT_EQ(state["objects"]->Count(), static_cast<int>(Config::NUMBER_OF_OBJECTS));
    EXPECT_EQ(state["remainTime"].To<float>(), 0);
    EXPECT_EQ(state["sn"], Config::SoloSnipe);
    EXPECT_EQ(state["rf"], Config::SoloFastFire);
    EXPECT_EQ(state["bomb"], Config::SoloBomb);
    // A shot has no reply to check, so its refusal shows only in the missing push.
    Shoot("1", ShotBody(0.5F));
    EXPECT_TRUE(Pushes("1", "OnShoot").empty()) << "no play before the duel runs";

    ASSERT_EQ(PlayDuel("2", bob)["ok"], true);
    EXPECT_EQ(tables.SeatedDuel("2"), &Duel());
    EXPECT_EQ(Duel().CurrentPhase(), DuelTable::Phase::CountingDown);
    // The two ticks pin the start to the exact millisecond: nothing one before the end of the
    // count-down, the push on the last one.
    Tick(TableSettings{}.duelCountdownMs - 1);
    EXPECT_TRUE(Pushes("1", "OnNewState").empty());
    Tick(1);
    for (const char* client : {"1", "2"}) {
        SCOPED_TRACE(client);
        const auto started = Pushes(client, "OnNewState");
        ASSERT_EQ(started.size(), 1U);
        EXPECT_EQ(started[0].ToString(), R"({"state":1})");
    }
    state = Ask("2", "state");
    // No time has passed since the start, so the whole duration is still left.
    EXPECT_FLOAT_EQ(state["remainTime"].To<float>(), Config::SOLO_DURATION);

    Shoot("1", ShotBody(0.5F));
    const auto shots = Pushes("2", "OnShoot");
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(Decimal(shots[0]["cash"]), VirtualCash - 10);
    // Gives the bullet a second to fly before the cash is looked at.
    Tick(1000);
    // A condition for the rest of the test: had the shot earned its 10 back, alice would not be
    // behind and bob would not win.
    ASSERT_LT(PlayerOf("1").Cash, VirtualCash) << "the shot killed nothing";
    EXPECT_EQ(StoredCash(alice), Start - Stake) << "the virtual cash never reaches the store";
    EXPECT_EQ(Duel().CurrentPhase(), DuelTable::Phase::Running);

    PlayOut();
    for (const char* client : {"1", "2"}) {
        SCOPED_TRACE(client);
        const auto ended = Pushes(client, "OnEndSolo");
        ASSERT_EQ(ended.size(), 1U);
        // Checks the names and their order, so a field added to the push fails here.
        EXPECT_EQ(ended[0]->Keys(), (std::vector<std::string>{"winner", "winCash"}));
        EXPECT_EQ(ended[0]["winner"], "bob_player") << "more virtual cash";
        EXPECT_EQ(ended[0]["winCash"].To<std::int64_t>(), Prize);
    }
    // The winner has to go out as a string, so the tag of the sent value is checked as well as its
    // content.
    EXPECT_EQ(KindOf(Sent("1", "OnEndSolo")[0].data["winner"]), Kestrum::JSONBinaryTag::String);
    Shoot("1", ShotBody(0.5F));
    // Still the one shot from the play; the second one was dropped.
    EXPECT_EQ(Pushes("1", "OnShoot").size(), 1U) << "the duel is over";

    const NodeRef aliceQuit = Ask("1", "quit");
    ASSERT_EQ(aliceQuit["ok"], true);
    EXPECT_EQ(aliceQuit["cash"].To<std::int64_t>(), Start - Stake) << "the real balance, not the virtual one";
    const NodeRef bobQuit = Ask("2", "quit");
    // 100000 - 5000 + 9500 = 104500. The check on the store reaches the same sum the other way:
    // 100000 + 5000 - 500.
    EXPECT_EQ(bobQuit["cash"].To<std::int64_t>(), Start - Stake + Prize);
    EXPECT_EQ(StoredCash(bob), Start + Stake - 500) << "the other's stake less the fee";
    // The empty duel is removed by the next tick, not by the last quit itself.
    Tick(1);
    EXPECT_EQ(tables.TableCount(), 0U);
}

// Nobody shoots, so both still hold 5000 of virtual cash. A draw takes no fee: each gets the full
// 5000 back, and the push carries an empty winner and a sum of 0.
TEST_F(DuelRoutesTest, EqualCashIsADrawAndEachStakeGoesBack) {
    StartDuel();
    PlayOut();
    const auto ended = Pushes("2", "OnEndSolo");
    ASSERT_EQ(ended.size(), 1U);
    EXPECT_EQ(ended[0]["winner"], "");
    EXPECT_EQ(ended[0]["winCash"].To<std::int64_t>(), 0);
    EXPECT_EQ(StoredCash(members["alice_player"]), Start);
    EXPECT_EQ(StoredCash(members["bob_player"]), Start);
}

TEST_F(DuelRoutesTest, LeavingBeforeThePlayGivesTheStakeBackAndTheOtherWaitsAgain) {
    const Member& alice = Join("alice_player");
    const Member& bob = Join("bob_player");
    ASSERT_EQ(PlayDuel("1", alice)["ok"], true);
    ASSERT_EQ(PlayDuel("2", bob)["ok"], true);
    // Part of the count-down has run when bob leaves, so there is one to call off.
    Tick(100);
    ASSERT_EQ(Ask("2", "quit")["ok"], true);
    EXPECT_EQ(StoredCash(bob), Start);
    EXPECT_EQ(Duel().CurrentPhase(), DuelTable::Phase::Waiting);
    // Long enough for the old count-down to have run out, had it gone on.
    Tick(TableSettings{}.duelCountdownMs);
    EXPECT_TRUE(Pushes("1", "OnNewState").empty()) << "the count-down was called off";

    ASSERT_EQ(PlayDuel("3", Join("carol_player"))["ok"], true);
    EXPECT_EQ(tables.SeatedDuel("3"), &Duel()) << "the waiting duel takes the next player";
    // Before the play a lost connection counts like a quit: the stake goes back and the place is
    // free. Once the duel runs, it keeps the place instead.
    network.OnRemovePeer("3"); // a lost connection, still before the play
    EXPECT_EQ(StoredCash(members["carol_player"]), Start);
    ASSERT_EQ(Ask("1", "quit")["ok"], true);
    EXPECT_EQ(StoredCash(alice), Start);
    Tick(1);
    EXPECT_EQ(tables.TableCount(), 0U);
}

TEST_F(DuelRoutesTest, APlayerAwayFromARunningDuelKeepsItsPlaceAndComesBack) {
    StartDuel();
    const Member& alice = members["alice_player"];
    // The shot and the bomb move the cash, the gain and the free bombs away from their starting
    // values, so a player brought back can be told from one newly seated.
    Shoot("1", ShotBody(0.5F));
    ASSERT_EQ(Ask("1", "useBombItem", BombBody())["ok"], true);
    // Copied now, because the seat of "1" is gone after the connection is removed.
    const std::int64_t cash = PlayerOf("1").Cash;
    const std::int64_t gain = PlayerOf("1").CashGain;
    // Duel() looks through client "1" and would find nothing after the removal below.
    DuelTable* duel = &Duel();
    network.OnRemovePeer("1");
    Tick(10'000);
    EXPECT_EQ(duel->CurrentPhase(), DuelTable::Phase::Running) << "the duel goes on";
    EXPECT_TRUE(duel->Awaits(alice.id));

    ASSERT_EQ(PlayDuel("3", Join("carol_player"))["ok"], true);
    EXPECT_NE(tables.SeatedDuel("3"), duel) << "nobody else takes the place";
    // Alice asks for room 2 and lands in her running duel in room 1: a place that awaits her goes
    // before the room she names.
    ASSERT_EQ(PlayDuel("4", alice, 2)["ok"], true) << "any room: the running duel first";
    EXPECT_EQ(tables.SeatedDuel("4"), duel);
    EXPECT_EQ(StoredCash(alice), Start - Stake) << "no second stake";
    const auto back = Pushes("2", "OnEnterPlayer");
    // The last entry is the return; the earlier ones come from the start of the duel.
    EXPECT_EQ(back.back()["data"]["cash"], cash);
    EXPECT_EQ(back.back()["data"]["cashGain"], gain);
    const NodeRef state = Ask("4", "state");
    EXPECT_GT(state["remainTime"].To<float>(), 0);
    // 10 s went by while alice was away, so the time left must be below the duration less 9: the
    // clock ran on without her.
    EXPECT_LT(state["remainTime"].To<float>(), Config::SOLO_DURATION - 9);
    EXPECT_EQ(state["bomb"], Config::SoloBomb - 1) << "the free bombs left";

    // Away again at the end: counted with the cash it left with.
    const std::int64_t leftWith = PlayerOf("4").Cash;
    // Leaving a running duel by quitting works like a lost connection: no stake comes back, and
    // the place is still counted at the end.
    ASSERT_EQ(Ask("4", "quit")["ok"], true);
    ASSERT_NE(leftWith, VirtualCash) << "bob never shot: no draw";
    PlayOut();
    const auto ended = Pushes("2", "OnEndSolo");
    ASSERT_EQ(ended.size(), 1U);
    // What the shot and the bomb earned depends on the sea, so either player may be ahead. Only a
    // draw is ruled out, as bob still has his 5000.
    const bool aliceAhead = leftWith > VirtualCash;
    EXPECT_EQ(ended[0]["winner"], aliceAhead ? "alice_player" : "bob_player");
    // 104500 if alice was ahead, 95000 if not; being away at the end does not cost her the prize.
    EXPECT_EQ(StoredCash(alice), Start - Stake + (aliceAhead ? Prize : 0));
    Tick(1);
    EXPECT_NE(tables.SeatedDuel("2"), nullptr) << "bob still sits at the ended duel";
}

// The hold follows the stake and the seat. It ends for an away player when the duel is decided,
// and for a seated one only with the quit.
TEST_F(DuelRoutesTest, TheTablesHoldTheBalanceWhileTheStakeIsInTheDuel) {
    const Member& alice = Join("alice_player");
    const Member& bob = Join("bob_player");
    EXPECT_FALSE(tables.HoldsBalance(alice.id));
    ASSERT_EQ(PlayDuel("1", alice)["ok"], true);
    EXPECT_TRUE(tables.HoldsBalance(alice.id)) << "waiting for the second player";
    ASSERT_EQ(PlayDuel("2", bob)["ok"], true);
    Tick(TableSettings{}.duelCountdownMs);
    network.OnRemovePeer("1");
    EXPECT_TRUE(tables.HoldsBalance(alice.id)) << "away from the running duel";
    PlayOut();
    EXPECT_FALSE(tables.HoldsBalance(alice.id)) << "decided and paid";
    EXPECT_TRUE(tables.HoldsBalance(bob.id)) << "still seated at the ended duel";
    ASSERT_EQ(Ask("2", "quit")["ok"], true);
    EXPECT_FALSE(tables.HoldsBalance(bob.id));
}

TEST_F(DuelRoutesTest, BombsAreTheDuelsOwnThenTheStockThenRefused) {
    // Has to be set before the duel is made, so that each player gets exactly one free bomb.
    const ::testkit::ScopedValue<std::int32_t> oneFree(Config::SoloBomb, 1);
    const Member& alice = Join("alice_player");
    ASSERT_TRUE(items.Grant(alice.id, ItemKind::Bomb, 1, "gift"));
    ASSERT_EQ(PlayDuel("1", alice)["ok"], true);
    EXPECT_EQ(Ask("1", "state")["bomb"], 2) << "the free one and the stock";
    // Not NoBombLeft: alice has two bombs, and it is the duel that does not run yet.
    EXPECT_EQ(ErrOf(Ask("1", "useBombItem", BombBody())), errors::NoBomb) << "not before the play";
    ASSERT_EQ(PlayDuel("2", Join("bob_player"))["ok"], true);
    Tick(TableSettings{}.duelCountdownMs);
    // No type, one below the range, one above it and one that is not a number; 1 and 4 are
    // accepted further down.
    for (const char* bad : {R"({})", R"({"type":0})", R"({"type":5})", R"({"type":"x"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ErrOf(Ask("1", "useBombItem", Kestrum::JSON::Parse(bad))), errors::Invalid);
    }
    EXPECT_EQ(Ask("1", "state")["bomb"], 2) << "nothing spent by a refusal";

    const std::int64_t before = PlayerOf("1").Cash;
    ASSERT_EQ(Ask("1", "useBombItem", BombBody(4))["ok"], true);
    for (const char* client : {"1", "2"}) {
        SCOPED_TRACE(client);
        const auto used = Pushes(client, "OnUseBomb");
        ASSERT_EQ(used.size(), 1U);
        EXPECT_EQ(used[0].ToString(), R"({"playerId":"alice_player","type":4})");
        std::int64_t killed = 0;
        // The deaths credited to alice must add up to the one payment, so kills are paid as a
        // single sum and not fish by fish.
        for (const NodeRef& death : Pushes(client, "OnObjectDie")) {
            if (death["playerId"] == "alice_player") {
                killed += Decimal(death["value"]);
            }
        }
        EXPECT_GT(killed, 0) << "fish on the screen died";
        const auto cash = Pushes(client, "OnUpdateCash");
        ASSERT_EQ(cash.size(), 1U);
        EXPECT_EQ(cash[0]["scr"], 2);
        EXPECT_EQ(cash[0]["value"].To<std::int64_t>(), killed) << "every kill paid";
        EXPECT_EQ(cash[0]["cash"].To<std::int64_t>(), before + killed);
        const auto item = Pushes(client, "OnItemUse");
        ASSERT_EQ(item.size(), 1U);
        EXPECT_EQ(item[0]["item"], 1);
        EXPECT_EQ(item[0]["profit"].To<std::int64_t>(), killed);
    }
    EXPECT_EQ(items.Stock(alice.id).bomb, 1) << "the free bomb went first";
    // Valued at the first gun (10 in room 1, power 100) whatever "type" asked.
    std::int64_t firstGunValue = 0;
    for (const NodeRef& death : Pushes("1", "OnObjectDie")) {
        if (death["playerId"] != "alice_player") {
            continue; // a fish that swam out of the sea
        }
        const auto* fish = Duel().Seats().World().getObj(death["id"].To<std::int32_t>());
        ASSERT_NE(fish, nullptr);
        // The fraction is dropped for each fish before adding: a MaxHealth of 155 gives 155 * 10 /
        // 100 = 15, and two such fish give 30, not 31.
        firstGunValue += static_cast<std::int64_t>(fish->MaxHealth * 10 / 100);
    }
    EXPECT_EQ(PlayerOf("1").Cash - before, firstGunValue);

    // The free bomb is gone, so this one comes from the stock and is written to its changes.
    ASSERT_EQ(Ask("1", "useBombItem", BombBody())["ok"], true);
    EXPECT_EQ(items.Stock(alice.id).bomb, 0);
    EXPECT_EQ(items.Changes(alice.id, 1)[0].reason, "used at a duel");
    EXPECT_EQ(ErrOf(Ask("1", "useBombItem", BombBody())), errors::NoBombLeft);
    EXPECT_EQ(Ask("1", "state")["bomb"], 0);
    // Free bombs are counted for each player: alice using up hers leaves bob's untouched.
    EXPECT_EQ(Ask("2", "useBombItem", BombBody())["ok"], true) << "bob's own free bomb";
    EXPECT_EQ(ErrOf(Ask("2", "useBombItem", BombBody())), errors::NoBombLeft);
    EXPECT_EQ(StoredCash(alice), Start - Stake) << "the kills paid virtual cash";
}

TEST_F(DuelRoutesTest, InvitationsGoToOtherSignedInPlayersWithoutASeat) {
    const Member& alice = Join("alice_player");
    ASSERT_EQ(PlayDuel("1", alice)["ok"], true);
    // Nobody else is signed in yet. The failed call still starts the interval, which is why the
    // next one below is refused as too soon.
    EXPECT_EQ(ErrOf(Ask("1", "soloInvite")), errors::NobodyToInvite);
    // Alice's own lobby connection, bob at an open table, carol signed in in the lobby, a
    // connection nobody signed in on.
    clients.Open("9", network).account.userId = alice.id;
    ASSERT_EQ(Play("2", Join("bob_player"))["ok"], true);
    const Member& carol = Join("carol_player");
    // Sitting down signs carol in, and the quit frees her seat but leaves her signed in: the one
    // state that may be invited.
    ASSERT_EQ(Play("3", carol)["ok"], true);
    ASSERT_EQ(Ask("3", "quit")["ok"], true);
    EXPECT_EQ(ErrOf(Ask("4", "state")), routing::errors::NotSignedIn);

    EXPECT_EQ(ErrOf(Ask("1", "soloInvite")), errors::InviteTooSoon);
    // Moves the clock alone, without a tick, so the interval passes while the tables stand still.
    clock.now += TableSettings{}.inviteIntervalMs;
    ASSERT_EQ(Ask("1", "soloInvite")["ok"], true);
    const auto invited = Pushes("3", "OnInviteSolo");
    ASSERT_EQ(invited.size(), 1U);
    EXPECT_EQ(invited[0]->Keys(), (std::vector<std::string>{"playerId", "nickname", "blindIndex"}));
    EXPECT_EQ(invited[0]["playerId"].To<std::int64_t>(), alice.id);
    EXPECT_EQ(invited[0]["blindIndex"], 1);
    // In turn the inviter, a player with a seat, a connection not signed in, and a second
    // connection of the inviter.
    for (const char* other : {"1", "2", "4", "9"}) {
        EXPECT_TRUE(Pushes(other, "OnInviteSolo").empty()) << other;
    }
    EXPECT_EQ(ErrOf(Ask("1", "soloInvite")), errors::InviteTooSoon) << "once per interval";

    EXPECT_EQ(ErrOf(Ask("2", "soloInvite")), errors::NotWaitingDuel) << "an open table";
    EXPECT_EQ(ErrOf(Ask("3", "soloInvite")), errors::NotSeated);
    ASSERT_EQ(PlayDuel("3", carol)["ok"], true);
    // The interval is let pass first, so that the refusal can only come from the full duel and not
    // from the time.
    clock.now += TableSettings{}.inviteIntervalMs;
    EXPECT_EQ(ErrOf(Ask("1", "soloInvite")), errors::NotWaitingDuel) << "the duel has its two players";
}

TEST_F(DuelRoutesTest, ADuelIsRefusedWithoutItsMoneyAndCalledOffWithTheStakesBack) {
    const Member& alice = Someone("alice_player");
    // One short of the stake, the highest balance that must be refused.
    ASSERT_TRUE(store.SetBalance(alice.id, Stake - 1).Ok());
    EXPECT_EQ(ErrOf(PlayDuel("1", alice)), errors::StakeNotCovered);
    EXPECT_EQ(StoredCash(alice), Stake - 1);
    EXPECT_EQ(tables.SeatedTable("1"), nullptr);
    {
        // Room 1 now has a virtual cash of 0, which means it has no duel. Alice still holds only
        // 4999, so the answer also shows that the room is checked before the balance.
        const ::testkit::ScopedValue<std::vector<std::int32_t>> none(Config::TableSoloVirtualCash, {1, 0});
        EXPECT_EQ(ErrOf(PlayDuel("1", alice)), errors::NoDuel);
    }
    ASSERT_TRUE(store.SetBalance(alice.id, Start).Ok());

    StartDuel();
    // Makes the virtual cash unequal, so that the stakes coming back cannot be taken for a draw.
    Shoot("2", ShotBody(0.5F));
    tables.CallOffDuels(); // the server stops
    EXPECT_EQ(StoredCash(alice), Start);
    EXPECT_EQ(StoredCash(members["bob_player"]), Start);
    // Runs past the planned end to show that a duel called off is not decided, or paid, a second
    // time.
    PlayOut();
    EXPECT_TRUE(Pushes("1", "OnEndSolo").empty()) << "nothing decided";
    EXPECT_EQ(StoredCash(alice), Start);
}

TEST_F(DuelRoutesTest, ADuelWhoseWorldFailsIsCalledOffAndGoes) {
    platform::log::Capture log;
    StartDuel();
    // Queues work that throws inside the duel's own world, so the failure comes up while the table
    // is stepped, as a real one would.
    Duel().Seats().World().TaskRun.QueueAction([]() -> std::any { throw std::runtime_error("broken sea"); },
                                               [](const std::any&) {});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Tick moves only the test's clock, so the loop also sleeps to give the queued work real time.
    // The 3 s bound ends the test if the table never goes.
    while (tables.TableCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        Tick(Config::SERVER_UPDATE_LOOP_MS);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(tables.TableCount(), 0U);
    EXPECT_TRUE(log.Contains("failed to step: broken sea"));
    EXPECT_EQ(Pushes("1", "OnLeavePlayer").size(), 1U);
    // The duel was running, yet both stakes come back whole: a failure of the world counts as a
    // call-off, with no winner and no fee.
    EXPECT_EQ(StoredCash(members["alice_player"]), Start);
    EXPECT_EQ(StoredCash(members["bob_player"]), Start);
}

} // namespace
} // namespace server::tables
