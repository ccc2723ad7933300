// GM's life, its client and Connect.
#include "GMFixture.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/upward/Instance.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/log/Log.hpp"
#include "tests/kit/TemporaryFolder.hpp"

#include <map>

namespace RozIz::client::testing {
namespace {

using Upward = messaging::upward::Instance<messaging::upward::GM>;

// Runs GM on a headless engine whose frames the tests step by hand, with fake transports in place
// of the network. AddGM wakes a GM at once, the next frame starts it, and Connect, run as a
// routine, has the fixture's factory append a new entry to transports. The tests then steer that
// entry with SetConnected and ReplyTo and watch callbacks, ports and disposal. GM::instance, GM's
// events and CPlayer's fields are static, so a GM or a listener has to be gone before the next one
// is judged.
TEST_F(GMTest, TheFirstToWakeWinsSurvivesSceneChangesAndServesTheMessagingLayer) {
    GM& first = AddGM();
    EXPECT_EQ(GM::instance.Get(), &first);
    EXPECT_EQ(Upward::Get().get(), static_cast<messaging::upward::GM*>(&first));

    engine->scenes().Register("Next", [](platform::engine::Scene&) { return std::nullopt; });
    engine->scenes().LoadScene("Next");
    Frames(1);
    ASSERT_EQ(GM::instance.Get(), &first) << "kept across the scene change";

    GM& second = AddGM();
    EXPECT_TRUE(second.IsDestroyed()) << "a later copy destroys itself when it wakes";
    EXPECT_EQ(GM::instance.Get(), &first);
    EXPECT_EQ(Upward::Get().get(), static_cast<messaging::upward::GM*>(&first));

    platform::engine::Destroy(first.gameObject());
    Frames(1);
    EXPECT_EQ(GM::instance.Get(), nullptr);
    EXPECT_EQ(Upward::Get(), nullptr) << "a destroyed manager is never reached";
}

TEST_F(GMTest, TheLobbyPortIsPickedFromTheListWhenTheManagerFirstRuns) {
    GM& single = AddGM({8888});
    // AddGM fills lstPort only after the component has woken, so the choice has to wait for the
    // first frame. A list of one entry makes the result certain.
    EXPECT_EQ(single.port, 0);
    Frames(1);
    EXPECT_EQ(single.port, 8888);
    EXPECT_TRUE(engine->application().runInBackground());
}

TEST(GMPortChoiceTest, EachOfThreePortsComesUpWithEqualChance) {
    const testkit::TemporaryFolder data;
    std::map<int, int> picks;
    constexpr int Runs = 300;
    // Each seed gets its own engine, and the seeds 0 to 299 are fixed, so the counts repeat from
    // run to run. An even choice gives about 100 picks a port, and 70 to 130 are accepted.
    for (int seed = 0; seed < Runs; ++seed) {
        platform::engine::HeadlessBackend backend;
        platform::engine::EngineConfig config;
        config.dataFolder = data.Path();
        config.randomSeed = static_cast<std::uint64_t>(seed);
        platform::engine::Engine engine(backend, config);
        GM& gm = engine.scenes().activeScene().CreateRoot("GM").AddComponent<GM>();
        gm.lstPort = {9001, 9002, 9003};
        backend.Step(engine, 1, 1.0 / 60);
        ++picks[gm.port];
    }
    // Three distinct keys, each within 9001 to 9003, prove that every listed port came up and that
    // no run left the port at 0.
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& [port, count] : picks) {
        SCOPED_TRACE(port);
        EXPECT_TRUE(port >= 9001 && port <= 9003);
        EXPECT_NEAR(count, Runs / 3, 30);
    }
}

TEST_F(GMTest, AnEmptyPortListLeavesThePortUnset) {
    GM& gm = AddGM({});
    Frames(1);
    EXPECT_EQ(gm.port, 0);
}

// Connect checks at once, then every 0.5 s: a client that connects after N frames (60 fps)
// is seen at the first check after that.
TEST_F(GMTest, ConnectChecksEveryHalfSecondAndCallsBackOnceConnected) {
    // Checks fall on frames 0, 30, 60 and 90 after the start. A client connected after 0 frames
    // has already missed the check made inside StartRoutine, so it is seen at 30. One connected
    // after 30 frames has just missed that check and waits until 60.
    const struct {
        int connectAfterFrames;
        int calledBackAtFrame;
    } cases[] = {{0, 30}, {29, 30}, {30, 60}, {31, 60}, {89, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connectAfterFrames);
        GM& gm = AddGM();
        Frames(1);
        const std::uint64_t start = engine->time().frameCount();
        std::vector<std::uint64_t> calls;
        // StartRoutine runs Connect up to its first wait, so the transport exists before another
        // frame passes.
        gm.StartRoutine(gm.Connect([&] { calls.push_back(engine->time().frameCount() - start); }));
        ASSERT_FALSE(transports.empty());
        Frames(c.connectAfterFrames);
        EXPECT_TRUE(calls.empty());
        LastTransport().SetConnected(true);
        // 200 frames go past the latest expected call at 90, so a repeated callback would show up
        // as a second entry in calls.
        Frames(200);
        EXPECT_EQ(calls, std::vector<std::uint64_t>{static_cast<std::uint64_t>(c.calledBackAtFrame)});
        // The old GM must go before the next case, or the GM added there would be the later copy
        // and destroy itself.
        platform::engine::Destroy(gm.gameObject());
        Frames(1);
    }
}

TEST_F(GMTest, ConnectGoesToTheSessionsServerAndLogsOnceConnected) {
    GM& gm = AddGM();
    Frames(1);
    platform::log::Capture log;
    // The factory now hands out transports that are already connected, so the first check succeeds
    // inside StartRoutine and no frame is needed.
    connectAtOnce = true;
    int calls = 0;
    gm.StartRoutine(gm.Connect([&] { ++calls; }));
    EXPECT_EQ(calls, 1) << "an already connected client calls back at once";
    EXPECT_EQ(gm.cip, "10.1.2.3");
    EXPECT_EQ(LastTransport().endpoint().address, "10.1.2.3");
    EXPECT_EQ(LastTransport().endpoint().port, 8888);
    EXPECT_TRUE(log.Contains("Client connected"));
}

TEST_F(GMTest, APrevPortAppliesToExactlyOneConnect) {
    GM& gm = AddGM({8888});
    Frames(1);
    connectAtOnce = true;
    // The kept port wins over the lobby port for one connection. Once connected, prevPort is set
    // to 8888, which is why the second Connect below goes there.
    gm.SetPrevPort(9001);
    gm.StartRoutine(gm.Connect({}));
    EXPECT_EQ(LastTransport().endpoint().port, 9001);
    EXPECT_EQ(gm.prevPort, 8888) << "back to the lobby port once connected";
    gm.StartRoutine(gm.Connect({}));
    EXPECT_EQ(LastTransport().endpoint().port, 8888);

    CPlayer::port = 9005;
    // Zero means no kept port: it also resets CPlayer::port, 9005 here, and the next Connect falls
    // back to the lobby port instead of using 0.
    gm.SetPrevPort(0);
    EXPECT_EQ(CPlayer::port, 0);
    gm.StartRoutine(gm.Connect({}));
    EXPECT_EQ(LastTransport().endpoint().port, 8888);
}

TEST_F(GMTest, EachConnectDisposesOfThePreviousClientAndTheManagerPumpsTheCurrentOne) {
    GM& gm = AddGM();
    Frames(1);
    connectAtOnce = true;
    gm.StartRoutine(gm.Connect({}));
    auto* firstClient = gm.rozizClient();
    ASSERT_NE(firstClient, nullptr);
    gm.StartRoutine(gm.Connect({}));
    ASSERT_EQ(transports.size(), 2u);
    EXPECT_TRUE(transports[0]->disposed());
    EXPECT_FALSE(transports[1]->disposed());

    int pongs = 0;
    gm.rozizClient()->Ping([&] { ++pongs; });
    // The reply is only queued here. Its callback waits for GM's next frame, which polls the
    // client.
    transports[1]->ReplyTo("ping", Kestrum::JSON::Parse(R"({"time": 1})"));
    EXPECT_EQ(pongs, 0);
    Frames(1);
    EXPECT_EQ(pongs, 1) << "the manager's frame polls the client";
}

// The table moves to its server's port from inside a reply of the old client.
TEST_F(GMTest, ReplacingTheClientFromItsOwnReplyDisposesItAndPumpsTheNewOne) {
    GM& gm = AddGM();
    Frames(1);
    connectAtOnce = true;
    gm.StartRoutine(gm.Connect({}));
    int pongs = 0;
    // This callback runs while the old client is being polled, so replacing the client must not
    // pull it away from under its own reply. The 8889 from the reply becomes the new endpoint's
    // port.
    gm.rozizClient()->GetBestServer(1, [&](std::int32_t best) {
        gm.ReplaceClient("10.9.9.9", best).Ping([&] { ++pongs; });
    });
    transports[0]->ReplyTo("bestServer", Kestrum::JSON::Parse(R"({"best": 8889})"));
    Frames(1);
    ASSERT_EQ(transports.size(), 2u);
    EXPECT_TRUE(transports[0]->disposed());
    EXPECT_EQ(transports[1]->endpoint().address, "10.9.9.9");
    EXPECT_EQ(transports[1]->endpoint().port, 8889);
    transports[1]->ReplyTo("ping", Kestrum::JSON::Parse(R"({"time": 1})"));
    Frames(1);
    EXPECT_EQ(pongs, 1);
}

TEST_F(GMTest, AConnectStillWaitingEndsQuietlyWhenTheManagerGoes) {
    GM& gm = AddGM();
    Frames(1);
    auto& other = scene().CreateRoot("lobby").AddComponent<platform::engine::testing::Probe>(journal, "lobby");
    int calls = 0;
    // The routine runs on another component, so destroying the GM does not stop it. Connect itself
    // has to notice that its manager is gone.
    other.StartRoutine(gm.Connect([&] { ++calls; }));
    platform::engine::Destroy(gm.gameObject());
    Frames(1);
    EXPECT_TRUE(transports.back()->disposed());
    // Even a connection that arrives late must not call back. 120 frames leave room for four more
    // half-second checks.
    transports.back()->SetConnected(true);
    Frames(120);
    EXPECT_EQ(calls, 0);
}

TEST_F(GMTest, BalanceAndDisconnectNewsReachEveryListenerWhileSubscribed) {
    GM& gm = AddGM();
    std::vector<std::string> heard;
    // The returned subscription keeps the listener attached for as long as it lives, so it has to
    // be held in a variable.
    auto lobby = GM::balanceChange.Add([&](std::int64_t amount, const std::string& reason) {
        heard.push_back("lobby " + std::to_string(amount) + " " + reason);
        return true;
    });
    {
        auto table = GM::balanceChange.Add([&](std::int64_t amount, const std::string&) {
            heard.push_back("table " + std::to_string(amount));
            return false;
        });
        // The amount does not fit in 32 bits, so it shows that the whole 64-bit value reaches the
        // listeners. The table's subscription ends with this block, and the later change of 7
        // reaches the lobby alone.
        gm.ChangeBalance(5'000'000'000, "reloadCash");
    }
    gm.ChangeBalance(7, "gift");
    EXPECT_EQ(heard, (std::vector<std::string>{"lobby 5000000000 reloadCash", "table 5000000000", "lobby 7 gift"}));

    int lost = 0;
    gm.Disconnected(); // no listener: nothing
    auto listener = GM::disconnect.Add([&] {
        ++lost;
        return true;
    });
    gm.Disconnected();
    EXPECT_EQ(lost, 1);
}

TEST(GMEventTest, AListenerThatEndsItsOwnSubscriptionWhileRaisedIsCalledOnce) {
    shell::core::Event<bool()> event;
    int calls = 0;
    // Declared before Add so that the listener can capture it, and after the event so that it is
    // destroyed first.
    shell::core::Event<bool()>::Subscription self;
    self = event.Add([&] {
        ++calls;
        // Ends the subscription while Raise is still calling its listener, so the event has to
        // tolerate a list that changes during the call.
        self = {};
        return true;
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(GMTest, SmallHelpers) {
    GM& gm = AddGM();
    EXPECT_TRUE(GM::CheckisNumber(""));
    EXPECT_TRUE(GM::CheckisNumber("0123456789"));
    EXPECT_FALSE(GM::CheckisNumber("12a"));
    EXPECT_FALSE(GM::CheckisNumber("１２")); // full-width digits are not ASCII
    EXPECT_EQ(gm.GetVersionName(), "v" + engine->application().version());
    EXPECT_FALSE(gm.CheckNetworkDisconnected());
    services.reachability.reachable = false;
    EXPECT_TRUE(gm.CheckNetworkDisconnected());
}

} // namespace
} // namespace RozIz::client::testing
