// The table road over loopback with the client's real facade, transport and a client-mode
// world: sign in on the lobby port, find the table port, sit down, load the sea, shoot a fish
// dead, leave with the balance written back, and read it at the next sign-in. The server's
// worlds draw from a fixed seed.
#include "TableRoadTest.hpp"
#include "messaging/json/NumberText.hpp"
#include "platform/log/Log.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"
#include "world/SeededRandom.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace server::game {
namespace {

using Kestrum::NodeRef;
using RozIz::client::CPlayer;
using RozIz::Libs::Config;
using RozIz::Libs::GameRozIz;
using RozIz::Libs::RozIzClient;
using RozIz::Libs::RozIzObject;

[[nodiscard]] GameServerSettings SeededSettings() {
    GameServerSettings settings = testkit::LoopbackTest::TestSettings();
    // This is a factory, and each generator it makes starts from the same seed, so every world
    // draws the same sequence. The timing of shots over loopback still varies, which is why the
    // tests check relations between figures and not fixed winnings.
    settings.tables.makeRandom = [] { return std::make_unique<RozIz::Libs::SeededRandom>(20240611); };
    settings.community.bigWinMin = 1; // every kill reaches the lobby's ticker
    return settings;
}

// Some pushes carry money as decimal text. Text that does not parse, or does not fit 64 bits,
// comes back empty, so callers can tell it from a real 0.
[[nodiscard]] std::optional<std::int64_t> DecimalText(const NodeRef& node) {
    const auto parsed = Kestrum::NumberText::ParseInt64(node->Value());
    return parsed.status == Kestrum::NumberText::ParseStatus::Ok ? std::optional(parsed.value) : std::nullopt;
}

// Whether the fish is where the table shows it: inside the screen rectangle.
[[nodiscard]] bool OnScreen(const RozIzObject& fish) {
    // The comparisons are strict, so a fish exactly on the border counts as off screen.
    return fish.Pos.X > Config::ScreenX && fish.Pos.X < Config::ScreenX + Config::ScreenW &&
           fish.Pos.Y > Config::ScreenY && fish.Pos.Y < Config::ScreenY + Config::ScreenH;
}

// The angle from the gun to where the fish will be when a bullet from the muzzle gets there.
[[nodiscard]] float AimAt(const RozIz::Libs::Vector& gun, const RozIzObject& fish) {
    // The first guess is where the fish is now. Each pass works out the flight time to the guess
    // and moves the guess to where the fish will be by then. For a fish 500 away, a gun 100 long
    // and a bullet speed of 1,000, the first flight takes 0.4, and a fish moving at 100 is led by
    // 40.
    float x = fish.Pos.X;
    float y = fish.Pos.Y;
    for (int pass = 0; pass < 3; ++pass) {
        // The bullet starts at the muzzle, so the gun's length comes off the distance. A fish
        // closer than that would give a negative time and be aimed at where it used to be, hence
        // the floor of 0.
        const float flight =
            std::max(0.0F, std::hypot(x - gun.X, y - gun.Y) - Config::GUN_LENGTH) / Config::BulletSpeed;
        // The step starts from the fish's real position and not from the last guess, so the passes
        // refine one estimate and do not add up three leads.
        x = fish.Pos.X + fish.V.X * flight;
        y = fish.Pos.Y + fish.V.Y * flight;
    }
    return std::atan2(y - gun.Y, x - gun.X);
}

class TablesEndToEnd : public testkit::TableRoadTest {
protected:
    TablesEndToEnd() : TableRoadTest(SeededSettings()) {}
};

TEST_F(TablesEndToEnd, SignInSitDownShootAFishDeadLeaveAndFindTheBalance) {
    platform::log::Capture log;
    // The golden frog announces its wins 3 s late; without them every balance change is
    // pushed at once, so the last pushed cash is the balance.
    const ::testkit::ScopedValue<std::vector<float>> noFrogWins(Config::GOLDEN_FROG_WIN_RATE, {});
    const std::string name = "road_shooter";
    static_cast<void>(Register(name));
    const NodeRef login = Login(name);
    ASSERT_TRUE(login["ok"]->AsBool());
    // The sign-in reply carries the token in its "password" field. The table is entered with it,
    // and the log check at the end looks for it too.
    const std::string token = login["password"]->Value();
    const std::int64_t userId = login["userId"]->AsLong();
    // Every sum below starts from this balance, so a different one stops the test here.
    ASSERT_EQ(login["cash"]->AsLong(), 100000);

    // This is taken while the lobby's client is the last one in the list, before the table's
    // client is made. The lobby stays in use beside the table, for the jackpot push, the history
    // and the ticker.
    RozIzClient& lobby = *clients.back();
    std::optional<std::int32_t> best;
    lobby.GetBestServer(Room, [&](std::int32_t port) { best = port; });
    ASSERT_TRUE(PumpUntil([&] { return best.has_value(); }));
    ASSERT_EQ(*best, server.TablePort());

    RozIzClient& table = SitDown(name, token);
    const auto& world = table.rozizClient();
    ASSERT_TRUE(AwaitDone([&](auto cb) { table.SyncState(cb); }));
    EXPECT_EQ(world->allObjects.size(), static_cast<std::size_t>(Config::NUMBER_OF_OBJECTS));
    EXPECT_EQ(world->allSpecialObjects.size(), 2U);
    // The snapshot fills every slot, dead fish included, so the count above says nothing about
    // targets. At least one must be alive for the shooting below.
    EXPECT_GT(std::ranges::count_if(world->allObjects, [](const RozIzObject* fish) { return fish->Health > 0; }), 0);
    EXPECT_EQ(world->TableBlindIndex, Room);
    ASSERT_NE(world->getPlayer(name), nullptr) << "seated by the snapshot";

    const auto entered = HeardBy(table, "OnEnterPlayer");
    ASSERT_EQ(entered.size(), 1U);
    EXPECT_EQ(entered[0]["playerId"]->Value(), name);
    EXPECT_EQ(entered[0]["data"]["id"]->AsLong(), userId);
    const std::int32_t seat = entered[0]["posIndex"]->AsInt();
    EXPECT_EQ(seat, 0);
    const RozIz::Libs::Vector gun = *Config::FindPlayerPos(seat);

    // Aim from the client's sea at its weakest fish on screen, one shot per pace, until the
    // server reports a kill of ours.
    RozIzObject* target = nullptr;
    // The start lies a second in the past, so the first shot need not wait for the pace.
    auto lastShot = Clock::now() - std::chrono::seconds(1);
    int shots = 0;
    // The kill is taken from the server's push and must carry our name. The client's own world
    // showing a fish at 0 health would not prove that the server agreed.
    const auto killed = [&] {
        const auto deaths = HeardBy(table, "OnObjectDie");
        return std::ranges::any_of(deaths, [&](const NodeRef& die) { return die["playerId"]->Value() == name; });
    };
    // The condition does the work here: each time it is asked it checks for a kill and, when the
    // pace allows, fires one shot. The pushes that answer those shots arrive between the calls.
    const bool kill = PumpUntil(
        [&] {
            if (killed()) {
                return true;
            }
            // The extra 5 ms keep the shots just outside the configured minimum spacing.
            if (Clock::now() - lastShot >= std::chrono::milliseconds(Config::MinTimeBetweenShooting + 5)) {
                // A target is kept until it dies or leaves the screen, so that hits gather on one
                // fish. Only then is the live fish with the least health picked, since it should
                // take the fewest shots.
                if (target == nullptr || target->Health <= 0 || !OnScreen(*target)) {
                    target = nullptr;
                    for (RozIzObject* fish : world->allObjects) {
                        if (fish->Health > 0 && OnScreen(*fish) &&
                            (target == nullptr || fish->Health < target->Health)) {
                            target = fish;
                        }
                    }
                }
                if (target != nullptr) {
                    table.Shoot(AimAt(gun, *target), 1, -1, false, false);
                    lastShot = Clock::now();
                    ++shots;
                }
            }
            return false;
        },
        std::chrono::seconds(20));
    ASSERT_TRUE(kill) << shots << " shots";

    // The shots grew the room's jackpot of the gun: the lobby and the table hear of it.
    const auto grown = [&](const RozIzClient& client) {
        const auto counters = HeardBy(client, "OnUpdateJackpot");
        return !counters.empty() && counters.back()["11"]->AsLong() > lobby::JackpotBook::StartValue(Room, 1);
    };
    EXPECT_TRUE(PumpUntil([&] { return grown(table) && grown(lobby); }));

    // Bullets still in flight may kill more: their pushes come before the quit reply.
    const NodeRef quit = Await([&](auto cb) { table.QuitGame(cb); });
    ASSERT_TRUE(quit["ok"]->AsBool());
    // Both the shot echoes and the cash updates carry the balance after them. Walking the pushes
    // in the order they were heard leaves lastCash at the newest one; sorting them by route would
    // break that.
    std::int64_t lastCash = 0;
    // This stays empty until one of our kills is seen, so a missing kill cannot pass as a sum of 0
    // further down.
    std::optional<std::int64_t> killValue;
    std::int64_t wins = 0;
    int echoes = 0;
    for (const Heard& push : heard[&table]) {
        SCOPED_TRACE(push.route);
        if (push.route == "OnShoot") {
            EXPECT_EQ(push.body["playerId"]->Value(), name);
            EXPECT_EQ(push.body["type"]->AsInt(), 1);
            const auto cash = DecimalText(push.body["cash"]);
            ASSERT_TRUE(cash) << "decimal text";
            lastCash = *cash;
            ++echoes;
        } else if (push.route == "OnObjectDie" && push.body["playerId"]->Value() == name) {
            const auto value = DecimalText(push.body["value"]);
            ASSERT_TRUE(value) << "decimal text";
            EXPECT_GT(*value, 0);
            killValue = killValue.value_or(0) + *value;
        } else if (push.route == "OnUpdateCash") {
            EXPECT_EQ(push.body["playerId"]->Value(), name);
            EXPECT_EQ(push.body["scr"]->AsInt(), 0) << "a kill";
            EXPECT_GT(push.body["value"]->AsLong(), 0);
            wins += push.body["value"]->AsLong();
            // The pushed gain is a running total for the stay: after wins of 20 and 30 it reads
            // 20, then 50. The win must be added to the sum first for the two to agree.
            EXPECT_EQ(push.body["cashGain"]->AsLong(), wins) << "every win so far";
            EXPECT_GT(push.body["expGain"]->AsLong(), 0);
            lastCash = push.body["cash"]->AsLong();
        }
    }
    EXPECT_GT(echoes, 0);
    ASSERT_TRUE(killValue);
    EXPECT_EQ(*killValue, wins) << "each kill's value is the win paid for it";
    // The shots paid for are counted by the server's echoes and not by what the client fired. With
    // 12 echoes and 150 won the balance is 100,000 - 120 + 150 = 100,030.
    EXPECT_EQ(lastCash, 100000 - 10 * echoes + wins) << "shots of 10 paid, kills won";
    EXPECT_EQ(quit["cash"]->AsLong(), lastCash) << "the table's balance";
    // The store is read with no further waiting, so the balance has to be written by the time the
    // quit reply has come in.
    EXPECT_EQ(server.Accounts().Find(userId)->cash, lastCash);

    // The stay went into the game history, its kills into the ticker's big wins.
    const NodeRef history = Await([&](auto cb) { lobby.GetHistory(cb); });
    ASSERT_TRUE(history["ok"]->AsBool());
    // Winnings can cancel out the shots exactly, such as 12 shots costing 120 and a kill paying
    // 120. The stay then leaves no entry, so both outcomes have to be allowed for.
    const std::int64_t change = lastCash - 100000;
    ASSERT_EQ(history["data"]->Count(), change == 0 ? 0 : 1) << "a stay that changed nothing is not listed";
    if (change != 0) {
        EXPECT_EQ(history["data"][0]["Cash"]->AsLong(), change);
        EXPECT_EQ(history["data"][0]["TableBlind"]->AsInt(), Room);
        EXPECT_EQ(history["data"][0]["Type"]->AsInt(), 0);
    }
    const NodeRef ticker = Await([&](auto cb) { lobby.GetMessages(cb); });
    ASSERT_GT(ticker->Count(), 0);
    std::int64_t listed = 0;
    for (int i = 0; i < ticker->Count(); ++i) {
        EXPECT_EQ(ticker[i]["nickname"]->Value(), "ID " + std::to_string(userId)) << "never the user name";
        EXPECT_EQ(ticker[i]["tableIndex"]->AsInt(), Room);
        listed += ticker[i]["cashGain"]->AsLong();
    }
    // A full ticker may have dropped older wins, so the listed sum is compared with the total only
    // while there is room left.
    if (ticker->Count() < static_cast<int>(community::LobbyHomeService::TickerEntries)) {
        EXPECT_EQ(listed, wins) << "every kill, with what it paid";
    }

    const NodeRef again = Login(name);
    ASSERT_TRUE(again["ok"]->AsBool());
    EXPECT_EQ(again["cash"]->AsLong(), lastCash) << "the next sign-in reads it";
    // A new account has level 1 and experience 0, a sum of 1. Adding the two accepts progress in
    // either form, whether experience was gained or a level was reached.
    EXPECT_GT(again["exp"]->AsLong() + again["level"]->AsLong(), 1) << "experience went back too";

    // No log line may hold the token, the password or the user name.
    for (const std::string& line : log.Lines()) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find(token), std::string::npos);
        EXPECT_EQ(line.find(Password), std::string::npos);
        EXPECT_EQ(line.find(name), std::string::npos);
    }
    EXPECT_TRUE(log.Contains(" (quit) with " + std::to_string(lastCash) + ", written"));
}

TEST_F(TablesEndToEnd, FourPlayersAtOneTableSeeEachOtherEnterAndLeave) {
    const std::vector<std::string> names{"four_seat_a", "four_seat_b", "four_seat_c", "four_seat_d"};
    std::vector<std::string> tokens;
    for (const std::string& name : names) {
        tokens.push_back(Register(name));
    }
    std::vector<RozIzClient*> tables;
    for (std::size_t i = 0; i < names.size(); ++i) {
        RozIzClient& table = SitDown(names[i], tokens[i]);
        // Each player is seen to enter before the next one sits down, so the four arrivals do not
        // overlap. The wait after the loop then covers the earlier players hearing of the later
        // ones, and the later ones hearing of those already seated.
        ASSERT_TRUE(PumpUntil([&] { return HeardEnterOf(table, names[i]); })) << names[i];
        tables.push_back(&table);
    }
    ASSERT_TRUE(PumpUntil([&] {
        return std::ranges::all_of(tables, [&](const RozIzClient* table) {
            return std::ranges::all_of(names, [&](const std::string& name) { return HeardEnterOf(*table, name); });
        });
    }));
    EXPECT_EQ(server.Tables().TableCount(), 1U);
    // A set drops duplicates, so comparing it with 0 to 3 also shows that no two players share a
    // seat.
    std::set<std::int32_t> seats;
    for (const NodeRef& push : HeardBy(*tables[0], "OnEnterPlayer")) {
        seats.insert(push["posIndex"]->AsInt());
        for (const RozIzClient* other : tables) {
            for (const NodeRef& theirs : HeardBy(*other, "OnEnterPlayer")) {
                if (theirs["playerId"]->Value() == push["playerId"]->Value()) {
                    EXPECT_EQ(theirs["posIndex"]->AsInt(), push["posIndex"]->AsInt()) << "one seat seen alike";
                }
            }
        }
    }
    EXPECT_EQ(seats, (std::set<std::int32_t>{0, 1, 2, 3}));

    // The optional tells "no leave heard" from a reason whose number is 0. The waits below test
    // only whether it holds a value, so they do not depend on how the reasons are numbered.
    const auto leftWith = [&](const RozIzClient& table, const std::string& name) -> std::optional<std::int32_t> {
        for (const NodeRef& push : HeardBy(table, "OnLeavePlayer")) {
            if (push["playerId"]->Value() == name) {
                return push["reason"]->AsInt();
            }
        }
        return std::nullopt;
    };
    ASSERT_TRUE(Await([&](auto cb) { tables[0]->QuitGame(cb); })["ok"]->AsBool());
    // All three remaining players must have heard of it before the reason is read.
    ASSERT_TRUE(PumpUntil([&] {
        return leftWith(*tables[1], names[0]) && leftWith(*tables[2], names[0]) && leftWith(*tables[3], names[0]);
    }));
    EXPECT_EQ(leftWith(*tables[3], names[0]), static_cast<std::int32_t>(Config::QuitReason::Normal));

    // No quit is sent this time, so the server learns of the departure only from the lost
    // connection. That gives the reason checked below.
    tables[1]->Dispose(); // the app goes away
    ASSERT_TRUE(PumpUntil([&] { return leftWith(*tables[2], names[1]) && leftWith(*tables[3], names[1]); }));
    EXPECT_EQ(leftWith(*tables[2], names[1]), static_cast<std::int32_t>(Config::QuitReason::Disconnect));
    // Both absences are checked after the remaining players have heard of the departures, so they
    // do not merely pass because nothing has been sent yet.
    EXPECT_FALSE(leftWith(*tables[0], names[1])) << "no longer at the table";
    EXPECT_FALSE(leftWith(*tables[0], names[0])) << "the quitter has its reply";
    // Two players are still seated, so the table has to remain.
    EXPECT_EQ(server.Tables().TableCount(), 1U);
}

} // namespace
} // namespace server::game
