// The replies the facade handles itself: "ping" (clock samples), "state" (counters, bus,
// snapshot, callback, duel controls, in that order) and "play" (maintenance, configuration).
#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/upward/Instance.hpp"
#include "platform/log/Log.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/FakeWorldServices.hpp"
#include "tests/kit/RecordingGamePlayController.hpp"
#include "tests/kit/RecordingTableWorld.hpp"
#include "tests/kit/RecordingUIController.hpp"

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

class SessionRepliesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayer::roomType = RoomType::Solo;
        CPlayer::bombCount = 0;
        CPlayer::remainTime = 0;
        ASSERT_TRUE(Instance<UIController>::Register(ui));
        for (const std::string_view action : Actions) {
            BroadcastReceiver::Register(action, [this, action](const std::any& payload) {
                log.Record(action, payload.has_value() ? "payload" : "null");
            });
        }
        client.AttachWorld(world);
    }

    void TearDown() override {
        for (const std::string_view action : Actions) {
            BroadcastReceiver::UnRegister(action);
        }
        CPlayer::roomType = RoomType::Lobby;
    }

    void AnswerState(const std::string& reply) {
        log.Clear();
        client.SyncState([this] { log.Record("callback"); });
        transport->ReplyTo("state", Parse(reply));
        client.Update();
    }

    static constexpr std::string_view Actions[] = {
        BroadcastReceiver::ACTION_UPDATE_SN, BroadcastReceiver::ACTION_UPDATE_RF, BroadcastReceiver::ACTION_UPDATE_BOMB,
        BroadcastReceiver::ACTION_UPDATE_REMAINTIME};

    CallLog log;
    std::shared_ptr<testkit::FakeWorldServices> services = std::make_shared<testkit::FakeWorldServices>(log);
    std::shared_ptr<testkit::RecordingTableWorld> world = std::make_shared<testkit::RecordingTableWorld>(log);
    std::shared_ptr<testkit::RecordingGamePlayController> table =
        std::make_shared<testkit::RecordingGamePlayController>(log);
    std::shared_ptr<testkit::RecordingUIController> ui = std::make_shared<testkit::RecordingUIController>(log);
    std::shared_ptr<FakeNetworkClient> transport;
    RozIzClient client{false, "127.0.0.1", 8888,
                       FacadeWiring{.makeTransport = FakeNetworkClient::Factory(transport), .world = services}};
};

TEST_F(SessionRepliesTest, APingGivesHalfTheRoundTripAndAnOffsetFromTheMeanDelay) {
    services->delaySamples.assign(9, 100);
    services->now = 1000;
    bool called = false;
    client.Ping([&] {
        called = true;
        EXPECT_EQ(services->offsetSamples.size(), 1U) << "the callback comes last";
    });
    services->now = 1301;
    transport->ReplyTo("ping", Parse(R"({"time":5000})"));
    client.Update();

    EXPECT_TRUE(called);
    EXPECT_EQ(services->delaySamples.back(), 150);
    // Mean of nine 100s and the 150: 105, not the sample itself.
    EXPECT_EQ(services->offsetSamples, std::vector<std::int64_t>{5000 - 1000 - 105});
}

TEST_F(SessionRepliesTest, ABackwardClockTruncatesTowardZeroAndAMissingTimeCountsAsZero) {
    services->now = 1000;
    client.Ping();
    services->now = 699;
    transport->ReplyTo("ping", Parse("{}"));
    client.Update();
    EXPECT_EQ(services->delaySamples, std::vector<std::int64_t>{-150});
    EXPECT_EQ(services->offsetSamples, std::vector<std::int64_t>{0 - 1000 - (-150)});
}

TEST_F(SessionRepliesTest, AHostileServerTimeSaturatesInsteadOfOverflowing) {
    services->now = 1000;
    client.Ping();
    transport->ReplyTo("ping", Parse(R"({"time":-9223372036854775808})"));
    client.Update();
    EXPECT_EQ(services->offsetSamples, std::vector<std::int64_t>{std::numeric_limits<std::int64_t>::min()});
}

TEST_F(SessionRepliesTest, StateStoresCountersBroadcastsParsesCallsBackThenResumesTheDuel) {
    ASSERT_TRUE(Instance<GamePlayController>::Register(table));
    table->players = 2;
    AnswerState(R"({"rf":3,"sn":4,"remainTime":45.9,"bomb":2,"time":1,"objects":[]})");

    EXPECT_EQ(CPlayer::rfCount, 3);
    EXPECT_EQ(CPlayer::snCount, 4);
    EXPECT_EQ(CPlayer::remainTime, 45);
    EXPECT_EQ(CPlayer::bombCount, 2);
    EXPECT_EQ(world->snapshots.at(0)["objects"]->Count(), 0);
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{
                               "ACTION_UPDATE_SN(null)",
                               "ACTION_UPDATE_RF(null)",
                               "ACTION_UPDATE_BOMB(null)",
                               "ACTION_UPDATE_REMAINTIME(null)",
                               "world.ParseJson()",
                               "callback()",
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
                               "world.Update(0)",
                           }));
}

TEST_F(SessionRepliesTest, ADuelWithoutTimeLeftOrWithAFullDurationStartsTheCountdown) {
    ASSERT_TRUE(Instance<GamePlayController>::Register(table));
    table->players = 2;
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
        table->solo = false;
        AnswerState(std::string(R"({"bomb":0,"remainTime":)") + c.remainTime + "}");
        std::vector<std::string> expected{"SetActive(btnBomb,false)", "SetActive(btnQuitGame,true)"};
        expected.insert(expected.end(), c.duel.begin(), c.duel.end());
        for (const char* common : {"SetActive(btnInviteSolo,false)", "SetActive(waitingText,false)",
                                   "SetActive(btnQuitGame,false)", "SetActive(scorePanel,true)"}) {
            expected.emplace_back(common);
        }
        const std::vector<std::string> calls(log.Calls().begin() + 6, log.Calls().end() - 1);
        EXPECT_EQ(calls, expected);
        EXPECT_FALSE(table->solo);
    }
}

TEST_F(SessionRepliesTest, WithOnePlayerARunningDuelOrAnOpenTableOnlyTheButtonsChange) {
    ASSERT_TRUE(Instance<GamePlayController>::Register(table));
    CPlayer::roomType = RoomType::Solo;
    table->players = 1;
    AnswerState(R"({"bomb":1,"remainTime":30})");
    EXPECT_EQ(std::vector<std::string>(log.Calls().begin() + 6, log.Calls().end() - 1),
              (std::vector<std::string>{"SetActive(btnBomb,true)", "SetActive(btnQuitGame,true)"}));

    table->players = 2;
    table->solo = true;
    AnswerState(R"({"bomb":0,"remainTime":30})");
    EXPECT_EQ(std::vector<std::string>(log.Calls().begin() + 6, log.Calls().end() - 1),
              (std::vector<std::string>{"SetActive(btnBomb,false)", "SetActive(btnQuitGame,false)"}));

    CPlayer::roomType = RoomType::Freedom;
    AnswerState(R"({"bomb":1,"remainTime":30})");
    EXPECT_EQ(log.Calls().size(), 7U) << "an open table's controls are not touched";
}

TEST_F(SessionRepliesTest, StateWithoutATableControllerOrWithoutAWorld) {
    AnswerState(R"({"rf":1})");
    EXPECT_EQ(log.Calls().at(5), "callback()");
    EXPECT_EQ(log.Calls().size(), 7U);

    RozIzClient worldless(false, "127.0.0.1", 8888,
                          FacadeWiring{.makeTransport = FakeNetworkClient::Factory(transport)});
    log.Clear();
    CPlayer::rfCount = 9;
    worldless.SyncState([this] { log.Record("callback"); });
    transport->ReplyTo("state", Parse(R"({"rf":1})"));
    worldless.Update();
    EXPECT_TRUE(log.Calls().empty()) << "a snapshot needs a world";
    EXPECT_EQ(CPlayer::rfCount, 9);
}

TEST_F(SessionRepliesTest, PlayRefusedShowsMaintenanceAndNeverCallsBack) {
    const struct {
        const char* reply;
        std::vector<std::string> calls;
    } cases[] = {
        {R"({"ok":false,"maintain":true,"config":{"A":1}})",
         {"ShowConfirm(Error,Server đang bảo trì\nVui lòng thử lại sau)"}},
        {R"({"maintain":true})", {"ShowConfirm(Error,Server đang bảo trì\nVui lòng thử lại sau)"}},
        {R"({"ok":true})", {"callback()"}},
        {R"({"ok":true,"config":{"SOLO_DURATION":90}})", {R"(ApplyServerConfig({"SOLO_DURATION":90}))", "callback()"}},
        {R"({"ok":1})", {}}, // "ok" must be a boolean: the reply is refused and logged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        log.Clear();
        platform::log::Capture debug;
        client.PlayNow("camap", "pw", 1, "app", 7, 0, false, [this] { log.Record("callback"); });
        transport->ReplyTo("play", Parse(c.reply));
        client.Update();
        EXPECT_EQ(std::vector<std::string>(log.Calls().begin(), log.Calls().end() - 1), c.calls);
        EXPECT_EQ(debug.Lines().size(), c.calls.empty() ? 1U : 0U);
    }
}

} // namespace
} // namespace RozIz::Libs
