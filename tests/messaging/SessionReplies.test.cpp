// The replies the facade handles itself: "ping" (clock samples), "state" (counters, bus,
// snapshot, callback, duel controls, in that order) and "play" (maintenance, configuration).
#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/upward/Instance.hpp"
#include "platform/log/Log.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/RecordingGamePlayController.hpp"
#include "tests/kit/RecordingUIController.hpp"
#include "tests/kit/WorldProbe.hpp"
#include "world/Config.hpp"
#include "world/SeededRandom.hpp"

#include <gtest/gtest.h>

namespace RozIz::Libs {
namespace {

using client::CPlayer;
using client::RoomType;
using Kestrum::NodeRef;
using Kestrum::JSON::Parse;
using messaging::upward::GamePlayController;
using messaging::upward::Instance;
using messaging::upward::UIController;
using shell::session::BroadcastReceiver;
using testkit::CallLog;
using testkit::FakeNetworkClient;

// Checks what the "ping", "state" and "play" replies do to the static session, clock and
// configuration records, and in which order. A test sends a request through the client, queues the
// reply on the fake transport, and Update then delivers it. Broadcast listeners, controllers and
// callbacks all record into one log, so a single list shows the whole sequence. A handled "state"
// reply puts four broadcasts and then the callback at the front of that list, which is why several
// tests compare only from the sixth entry on. Since the records are static, the fixture sets their
// starting values and restores the room type and the configuration.
class SessionRepliesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The duel controls react only in a Solo room, so this is the starting point. The test of
        // an open table switches to Freedom itself.
        CPlayer::roomType = RoomType::Solo;
        CPlayer::bombCount = 0;
        CPlayer::remainTime = 0;
        ASSERT_TRUE(Instance<UIController>::Register(ui));
        for (const std::string_view action : Actions) {
            // An empty std::any is logged as "null", which lets the tests check that the
            // broadcasts carry no payload.
            BroadcastReceiver::Register(action, [this, action](const std::any& payload) {
                log.Record(action, payload.has_value() ? "payload" : "null");
            });
        }
        client.AttachWorld(world);
    }

    void TearDown() override {
        // The listeners capture this fixture, so they must be gone before it is destroyed, or a
        // later broadcast would call into a dead object.
        for (const std::string_view action : Actions) {
            BroadcastReceiver::UnRegister(action);
        }
        CPlayer::roomType = RoomType::Lobby;
        // A "play" reply can set SOLO_DURATION to 90. The default of 120 has to be back before the
        // next test reads it.
        Config::LoadDefaults();
    }

    // Fills both measures of the time base with ten equal samples, so one more shows in the mean.
    static void FillTimeBase(std::int64_t delayMs, std::int64_t offsetMs) {
        // With equal samples in all the slots, one new sample moves the mean by a tenth of its
        // distance: 150 among nine 100s gives 105.
        for (int i = 0; i < TimeUtil::BUFF_SIZE; ++i) {
            TimeUtil::SetDelayMs(delayMs);
            TimeUtil::SetClientServerTimeDifferentMs(offsetMs);
        }
    }

    // A server table's snapshot with its first fish, as the "state" reply carries it.
    [[nodiscard]] std::string Snapshot(const std::string& counters) {
        // The fixed seed makes the table the same on each run, so a failing test can be repeated.
        GameRozIz server(1, TableRoomType::Freedom, std::make_unique<SeededRandom>(7));
        server.startInit(1);
        server.RegisterPlayer("other", 5000);
        std::string text = server.ToJson().ToString();
        // Puts the counters in front of the table's own members: the opening brace is written anew
        // and substr(1) drops the original one. The counters must be given without braces and must
        // not be empty, since a comma follows them.
        return "{" + counters + "," + text.substr(1);
    }

    void AnswerState(const std::string& reply) {
        // Cleared before the request, so that afterwards the log holds only what this reply
        // caused.
        log.Clear();
        client.SyncState([this] { log.Record("callback"); });
        transport->ReplyTo("state", Parse(reply));
        client.Update();
    }

    static constexpr std::string_view Actions[] = {
        BroadcastReceiver::ACTION_UPDATE_SN, BroadcastReceiver::ACTION_UPDATE_RF, BroadcastReceiver::ACTION_UPDATE_BOMB,
        BroadcastReceiver::ACTION_UPDATE_REMAINTIME};

    CallLog log;
    testkit::ManualClock clock;
    std::shared_ptr<GameRozIz> world = std::make_shared<GameRozIz>(-1, TableRoomType::Solo);
    // Not registered by SetUp. A test that expects duel controls registers it first; without that,
    // a "state" reply ends with the callback.
    std::shared_ptr<testkit::RecordingGamePlayController> table =
        std::make_shared<testkit::RecordingGamePlayController>(log);
    std::shared_ptr<testkit::RecordingUIController> ui = std::make_shared<testkit::RecordingUIController>(log);
    std::shared_ptr<FakeNetworkClient> transport;
    // Must stay below transport: members are built in the order of declaration, and the factory
    // assigns to that pointer while the client is being constructed.
    RozIzClient client{false, "127.0.0.1", 8888, FacadeWiring{.makeTransport = FakeNetworkClient::Factory(transport)}};
};

TEST_F(SessionRepliesTest, APingGivesHalfTheRoundTripAndAnOffsetFromTheMeanDelay) {
    FillTimeBase(100, 0);
    // The ping is sent at 1000 and answered at 1301, a round trip of 301 ms. Integer division by
    // two makes that a delay sample of 150.
    clock.now = 1000;
    bool called = false;
    client.Ping([&] {
        called = true;
        EXPECT_NE(TimeUtil::ClientServerTimeDifferentMs(), 0) << "the callback comes last";
    });
    clock.now = 1301;
    transport->ReplyTo("ping", Parse(R"({"time":5000})"));
    client.Update();

    EXPECT_TRUE(called);
    // Nine 100s and the sample 150: the mean 105 is what the offset sample uses.
    EXPECT_EQ(TimeUtil::DelayMs(), 105);
    // The offset sample is 5000 - 1000 - 105 = 3895. Averaged with nine zeros it gives 389.
    EXPECT_EQ(TimeUtil::ClientServerTimeDifferentMs(), (5000 - 1000 - 105) / 10);
}

TEST_F(SessionRepliesTest, ABackwardClockTruncatesTowardZeroAndAMissingTimeCountsAsZero) {
    FillTimeBase(0, 0);
    clock.now = 1000;
    client.Ping();
    // The clock has gone back by 301 ms since the ping, so half the round trip is -150, not the
    // -151 that rounding down would give.
    clock.now = 699;
    transport->ReplyTo("ping", Parse("{}"));
    client.Update();
    EXPECT_EQ(TimeUtil::DelayMs(), -150 / 10);
    // The mean delay is -15, so the sample is 0 - 1000 + 15 = -985, and a tenth of it truncates to
    // -98.
    EXPECT_EQ(TimeUtil::ClientServerTimeDifferentMs(), (0 - 1000 - (-150 / 10)) / 10);
}

TEST_F(SessionRepliesTest, AHostileServerTimeSaturatesInsteadOfOverflowing) {
    FillTimeBase(0, 0);
    clock.now = 1000;
    client.Ping();
    // This is the smallest 64-bit value, so taking the send time of 1000 from it would overflow.
    // The sample stays at the minimum instead, and nine zeros bring the mean to a tenth of it.
    transport->ReplyTo("ping", Parse(R"({"time":-9223372036854775808})"));
    client.Update();
    EXPECT_EQ(TimeUtil::ClientServerTimeDifferentMs(), std::numeric_limits<std::int64_t>::min() / 10);
}

TEST_F(SessionRepliesTest, StateStoresCountersBroadcastsParsesCallsBackThenResumesTheDuel) {
    ASSERT_TRUE(Instance<GamePlayController>::Register(table));
    // Two players in a Solo room, with no duel running yet, are what lets the reply start or
    // resume one.
    table->players = 2;
    // Logs the number of objects at the moment of the call, which shows that the snapshot had
    // already been read into the world.
    client.SyncState([this] { log.Record("callback", world->allObjects.size()); });
    log.Clear();
    transport->ReplyTo("state", Parse(Snapshot(R"("rf":3,"sn":4,"remainTime":45.9,"bomb":2)")));
    client.Update();

    EXPECT_EQ(CPlayer::rfCount, 3);
    EXPECT_EQ(CPlayer::snCount, 4);
    // The fraction is cut off, not rounded: 45.9 becomes 45.
    EXPECT_EQ(CPlayer::remainTime, 45);
    EXPECT_EQ(CPlayer::bombCount, 2);
    const std::string fishLoaded = "callback(" + std::to_string(static_cast<int>(Config::NUMBER_OF_OBJECTS)) + ")";
    // With 45 seconds left the duel is resumed: the remaining time is set and the duel marked as
    // playing, with no countdown. btnQuitGame is first shown with the ordinary buttons and then
    // hidden by the duel, so the order of these two calls decides what the player sees.
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{
                               "ACTION_UPDATE_SN(null)",
                               "ACTION_UPDATE_RF(null)",
                               "ACTION_UPDATE_BOMB(null)",
                               "ACTION_UPDATE_REMAINTIME(null)",
                               fishLoaded,
                               "SetActive(btnBomb,true)",
                               "SetActive(btnQuitGame,true)",
                               "SetUpRemainTimeSolo(45)",
                               "SetUpListPlayerSolo()",
                               "SetActive(remainTimeObj,true)",
                               "setSoloplaying(true)",
                               "SetActive(btnInviteSolo,false)",
                               "SetActive(waitingText,false)",
                               "SetActive(btnQuitGame,false)",
                               "SetActive(scorePanel,true)",
                           }));
}

TEST_F(SessionRepliesTest, ADuelWithoutTimeLeftOrWithAFullDurationStartsTheCountdown) {
    ASSERT_TRUE(Instance<GamePlayController>::Register(table));
    table->players = 2;
    // Zero or less and a full duration or more both start the countdown with 120 seconds. Only the
    // first kind also shows scorePanel in its own branch, so in those rows the call appears twice
    // in the complete list. The value 1e30 fits no integer and has to behave like 120.
    const struct {
        const char* remainTime;
        std::vector<std::string> duel;
    } cases[] = {
        {"0",
         {"SetUpRemainTimeSolo(120)", "StartCountDown()", "SetActive(countDownStartObj,true)",
          "SetActive(scorePanel,true)"}},
        {"-5.5",
         {"SetUpRemainTimeSolo(120)", "StartCountDown()", "SetActive(countDownStartObj,true)",
          "SetActive(scorePanel,true)"}},
        {"120", {"SetUpRemainTimeSolo(120)", "StartCountDown()", "SetActive(countDownStartObj,true)"}},
        {"1e30", {"SetUpRemainTimeSolo(120)", "StartCountDown()", "SetActive(countDownStartObj,true)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remainTime);
        // A duel marked as running would skip the countdown, so the flag is cleared before each
        // row.
        table->solo = false;
        AnswerState(std::string(R"({"bomb":0,"remainTime":)") + c.remainTime + "}");
        std::vector<std::string> expected{"SetActive(btnBomb,false)", "SetActive(btnQuitGame,true)"};
        expected.insert(expected.end(), c.duel.begin(), c.duel.end());
        for (const char* common : {"SetActive(btnInviteSolo,false)", "SetActive(waitingText,false)",
                                   "SetActive(btnQuitGame,false)", "SetActive(scorePanel,true)"}) {
            expected.emplace_back(common);
        }
        // Leaves out the four broadcasts and the callback, which are the same for all rows.
        const std::vector<std::string> calls(log.Calls().begin() + 5, log.Calls().end());
        EXPECT_EQ(calls, expected);
        // Starting the countdown does not mark the duel as playing; that belongs to the resumed
        // case.
        EXPECT_FALSE(table->solo);
    }
}

TEST_F(SessionRepliesTest, WithOnePlayerARunningDuelOrAnOpenTableOnlyTheButtonsChange) {
    ASSERT_TRUE(Instance<GamePlayController>::Register(table));
    CPlayer::roomType = RoomType::Solo;
    // A lone player has no duel to resume, so the quit button stays visible even though 30 seconds
    // are left.
    table->players = 1;
    AnswerState(R"({"bomb":1,"remainTime":30})");
    EXPECT_EQ(std::vector<std::string>(log.Calls().begin() + 5, log.Calls().end()),
              (std::vector<std::string>{"SetActive(btnBomb,true)", "SetActive(btnQuitGame,true)"}));

    table->players = 2;
    // The duel already runs, so it is not set up again, and the quit button is hidden in the first
    // place instead of being shown and then hidden.
    table->solo = true;
    AnswerState(R"({"bomb":0,"remainTime":30})");
    EXPECT_EQ(std::vector<std::string>(log.Calls().begin() + 5, log.Calls().end()),
              (std::vector<std::string>{"SetActive(btnBomb,false)", "SetActive(btnQuitGame,false)"}));

    CPlayer::roomType = RoomType::Freedom;
    AnswerState(R"({"bomb":1,"remainTime":30})");
    EXPECT_EQ(log.Calls().size(), 5U) << "an open table's controls are not touched";
}

TEST_F(SessionRepliesTest, AListenerThatDropsTheFacadeStillLeavesTheSnapshotAndTheCallback) {
    // A separate facade with its own transport, because this one is destroyed halfway through the
    // test while the fixture's client has to live on.
    std::shared_ptr<FakeNetworkClient> ownTransport;
    auto facade = std::make_unique<RozIzClient>(
        false, "127.0.0.1", 8888, FacadeWiring{.makeTransport = FakeNetworkClient::Factory(ownTransport)});
    facade->AttachWorld(world);
    // A screen that reconnects when the bomb count changes: the facade goes inside its reply.
    BroadcastReceiver::UnRegister(BroadcastReceiver::ACTION_UPDATE_BOMB);
    BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_BOMB, [&](const std::any&) { facade.reset(); });
    bool called = false;
    facade->SyncState([&] { called = true; });
    // The bomb broadcast comes before the snapshot is read, so the facade is already gone when the
    // world is filled and the callback is called. Those steps must not touch the facade any more;
    // the reply handling has to hold the world and the callback by itself.
    ownTransport->ReplyTo("state", Parse(Snapshot(R"("bomb":1)")));
    facade->Update();

    EXPECT_EQ(facade, nullptr);
    EXPECT_EQ(world->allObjects.size(), static_cast<std::size_t>(Config::NUMBER_OF_OBJECTS));
    EXPECT_TRUE(called);
}

TEST_F(SessionRepliesTest, StateWithoutATableControllerOrWithoutAWorld) {
    AnswerState(R"({"rf":1})");
    // The fifth entry is the callback and nothing follows it, as no table controller is registered
    // here.
    EXPECT_EQ(log.Calls().at(4), "callback()");
    EXPECT_EQ(log.Calls().size(), 5U);

    // Building this client makes the fixture's transport pointer refer to its transport, so the
    // ReplyTo below answers this client and not the fixture's.
    RozIzClient worldless(false, "127.0.0.1", 8888,
                          FacadeWiring{.makeTransport = FakeNetworkClient::Factory(transport)});
    log.Clear();
    // Differs from the 1 in the reply, so that a stored counter would be noticed.
    CPlayer::rfCount = 9;
    worldless.SyncState([this] { log.Record("callback"); });
    transport->ReplyTo("state", Parse(R"({"rf":1})"));
    worldless.Update();
    EXPECT_TRUE(log.Calls().empty()) << "a snapshot needs a world";
    EXPECT_EQ(CPlayer::rfCount, 9);
}

TEST_F(SessionRepliesTest, StateWithACounterThatDoesNotReadChangesNothing) {
    CPlayer::rfCount = 9;
    CPlayer::snCount = 8;
    platform::log::Capture debug;
    // "soon" cannot be read as a number, while the counters around it can. One bad counter must
    // hold back the other three too.
    AnswerState(R"({"rf":1,"sn":2,"remainTime":"soon","bomb":3})");
    EXPECT_EQ(CPlayer::rfCount, 9) << "read before the bad counter, stored only with all four";
    EXPECT_EQ(CPlayer::snCount, 8);
    EXPECT_TRUE(log.Calls().empty()) << "no broadcast, no callback";
    EXPECT_EQ(debug.Lines().size(), 1U);
}

TEST_F(SessionRepliesTest, PlayWithAConfigurationThatDoesNotReadChangesNothing) {
    // The SOLO_DURATION of 90 in the reply is valid by itself. Comparing the whole configuration
    // as text shows that it was not applied ahead of the unreadable ScreenW.
    const std::string before = Config::ToJsonString();
    platform::log::Capture debug;
    client.PlayNow("camap", "pw", 1, "app", 7, 0, false, [this] { log.Record("callback"); });
    transport->ReplyTo("play", Parse(R"({"ok":true,"config":{"SOLO_DURATION":90,"ScreenW":"Infinity"}})"));
    client.Update();
    EXPECT_TRUE(log.Calls().empty());
    EXPECT_EQ(Config::ToJsonString(), before);
    EXPECT_FALSE(Config::ConfigLoaded);
    EXPECT_TRUE(debug.Contains("ScreenW")) << "logged with its key";
}

TEST_F(SessionRepliesTest, PlayRefusedShowsMaintenanceAndNeverCallsBack) {
    // The rows share one Config that is not reset between them, so the plain {"ok":true} row,
    // which expects 120, has to come before the row that sets 90. The first row also shows that a
    // refused reply's configuration does not let the callback run.
    const struct {
        const char* reply;
        std::vector<std::string> calls;
    } cases[] = {
        {R"({"ok":false,"maintain":true,"config":{"A":1}})",
         {"ShowConfirm(Error,Server đang bảo trì\nVui lòng thử lại sau)"}},
        {R"({"maintain":true})", {"ShowConfirm(Error,Server đang bảo trì\nVui lòng thử lại sau)"}},
        {R"({"ok":true})", {"callback(120)"}},
        {R"({"ok":true,"config":{"SOLO_DURATION":90}})", {"callback(90)"}},
        {R"({"ok":1})", {}}, // "ok" must be a boolean: the reply is refused and logged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        log.Clear();
        platform::log::Capture debug;
        client.PlayNow("camap", "pw", 1, "app", 7, 0, false,
                       [this] { log.Record("callback", static_cast<int>(Config::SOLO_DURATION)); });
        transport->ReplyTo("play", Parse(c.reply));
        client.Update();
        EXPECT_EQ(log.Calls(), c.calls);
        // Only the reply with an unreadable "ok" makes no call, and it leaves one log line
        // instead. A maintenance answer is an ordinary outcome and is not logged.
        EXPECT_EQ(debug.Lines().size(), c.calls.empty() ? 1U : 0U);
    }
}

} // namespace
} // namespace RozIz::Libs
