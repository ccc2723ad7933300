// The facade itself: its transport from the wiring, the per-frame update, disposal (also from
// inside one of its own callbacks), connection loss and the road of pushes to the dispatcher.
#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/upward/Instance.hpp"
#include "platform/log/Log.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/RecordingTaiXiuController.hpp"
#include "tests/kit/RecordingUIController.hpp"
#include "tests/kit/WorldProbe.hpp"

#include <gtest/gtest.h>

namespace RozIz::Libs {
namespace {

using client::CPlayer;
using Kestrum::NodeRef;
using Kestrum::JSON::Parse;
using messaging::upward::Instance;
using messaging::upward::TaiXiuController;
using messaging::upward::UIController;
using testkit::CallLog;
using testkit::FakeNetworkClient;
using testkit::RecordingTaiXiuController;
using testkit::RecordingUIController;
using testkit::WorldProbe;

// Drives a RozIzClient over a fake transport and a manual clock. A test builds a facade from a
// wiring whose factory hands the fake back through the fixture, queues replies, pushes or a
// connection loss on it, and then calls Update, where callbacks, pushes and world steps run.
// Callbacks and recording controllers write to one CallLog, so their order can be compared as
// text. CPlayer::id is static and decides whether a lost connection is shown, so it is zeroed
// around the tests.
class RozIzClientTest : public ::testing::Test {
protected:
    void SetUp() override { CPlayer::id = 0; }
    void TearDown() override { CPlayer::id = 0; }

    // The factory writes the transport it makes into the fixture's pointer, so building another
    // facade with this wiring makes the pointer refer to the newer one's transport.
    FacadeWiring Wiring() { return FacadeWiring{.makeTransport = FakeNetworkClient::Factory(transport)}; }

    CallLog log;
    testkit::ManualClock clock;
    std::shared_ptr<FakeNetworkClient> transport;
    // Declared last and so destroyed first, while the log that its callbacks record into still
    // exists.
    std::unique_ptr<RozIzClient> facade;
};

TEST_F(RozIzClientTest, TheTransportComesFromTheWiringWithAddressPortAndKey) {
    FacadeWiring wiring = Wiring();
    // The counter is static and other tests raise it, so only the distance from this starting
    // value can be checked. A facade takes the value before the increment as its id.
    const int before = RozIzClient::idCount;
    facade = std::make_unique<RozIzClient>(false, "10.0.0.5", 9001, wiring);
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(transport->endpoint().address, "10.0.0.5");
    EXPECT_EQ(transport->endpoint().port, 9001);
    EXPECT_EQ(transport->endpoint().connectionKey, FacadeWiring::DefaultConnectionKey);
    EXPECT_EQ(facade->Id(), before);
    EXPECT_EQ(RozIzClient::idCount, before + 1);

    wiring.connectionKey = "K3y42";
    RozIzClient second(false, "127.0.0.1", 8888, wiring);
    // The pointer now refers to the second facade's transport, which was given the overridden key
    // instead of the default.
    EXPECT_EQ(transport->endpoint().connectionKey, "K3y42");
    EXPECT_EQ(second.Id(), before + 1);
}

TEST_F(RozIzClientTest, WithoutAWorkingTransportEveryRequestIsDroppedQuietly) {
    RozIzClient webSocket(true, "127.0.0.1", 8888, Wiring());
    EXPECT_EQ(transport, nullptr) << "the WebSocket variant never asks the factory";
    // An empty wiring has no factory, which is the second way for a facade to end up without a
    // transport.
    RozIzClient unwired(false, "127.0.0.1", 8888, FacadeWiring{});
    for (RozIzClient* client : {&webSocket, &unwired}) {
        EXPECT_FALSE(client->Connected());
        client->GetJackpot([&](const NodeRef&) { log.Record("called"); });
        client->Shoot(1.0F, 1, -1, false, false);
        client->Update();
        client->Dispose();
    }
    EXPECT_TRUE(log.Calls().empty());
}

TEST_F(RozIzClientTest, ConnectedFollowsTheTransportAndEndsWithDispose) {
    facade = std::make_unique<RozIzClient>(false, "127.0.0.1", 8888, Wiring());
    transport->SetConnected(false);
    EXPECT_FALSE(facade->Connected());
    transport->SetConnected(true);
    EXPECT_TRUE(facade->Connected());

    facade->GetJackpot([&](const NodeRef&) { log.Record("called"); });
    // This reply is still waiting when Dispose runs, so the Update further down is what shows that
    // it is dropped.
    transport->ReplyTo("getJackpot", Parse("{}"));
    facade->Dispose();
    EXPECT_TRUE(transport->disposed());
    EXPECT_FALSE(facade->Connected());
    facade->GetEvents([&](const NodeRef&) { log.Record("called"); });
    facade->Update();
    EXPECT_TRUE(log.Calls().empty()) << "no callback runs after Dispose";
    // Only getJackpot was sent. The getEvents request came after Dispose and did not reach the
    // transport.
    EXPECT_EQ(transport->sent().size(), 1U);
}

TEST_F(RozIzClientTest, UpdatePollsFirstThenStepsTheWorldByTheTimeSinceItsLastStep) {
    facade = std::make_unique<RozIzClient>(false, "127.0.0.1", 8888, Wiring());
    facade->GetJackpot([&](const NodeRef&) { log.Record("reply"); });
    transport->ReplyTo("getJackpot", Parse("{}"));
    // These five seconds pass before a world is attached and must not leak into its first step,
    // which covers only the 16 ms after the attachment.
    clock.now += 5000;
    facade->Update(); // no world: only the poll
    const WorldProbe probe;
    facade->AttachWorld(probe.world);
    EXPECT_EQ(facade->rozizClient(), probe.world);

    // The callback logs the world's stepped time as it runs. A 0 here means the reply was
    // delivered before this frame's step; stepping first would log 0.016.
    facade->GetJackpot([&](const NodeRef&) { log.Record("reply", probe.SteppedSeconds()); });
    transport->ReplyTo("getJackpot", Parse("{}"));
    clock.now += 16;
    facade->Update();
    EXPECT_NEAR(probe.SteppedSeconds(), 0.016F, 1e-4F) << "the first step counts from the attachment";
    // Only the time since the last step is added: 0.016 + 0.002 = 0.018 seconds, with no frame
    // time counted twice.
    clock.now += 2;
    facade->Update(); // the table polls again in the same frame
    EXPECT_NEAR(probe.SteppedSeconds(), 0.018F, 1e-4F);
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"reply()", "reply(0)"})) << "replies run before the step";
}

TEST_F(RozIzClientTest, AFacadeDisposedOrDestroyedByItsOwnCallbackDropsTheRestOfTheFrame) {
    const auto taiXiu = std::make_shared<RecordingTaiXiuController>(log);
    ASSERT_TRUE(Instance<TaiXiuController>::Register(taiXiu));
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disposed");
        log.Clear();
        facade = std::make_unique<RozIzClient>(false, "127.0.0.1", 8888, Wiring());
        // The probe keeps hold of the world, so its stepped time can still be read after the
        // facade has been destroyed.
        const WorldProbe probe;
        facade->AttachWorld(probe.world);
        facade->Login("a", "b", "d", "app", 7, [&](const NodeRef&) {
            log.Record("login reply");
            if (destroy) {
                facade.reset(); // the version gate drops the session from inside the reply
            } else {
                facade->Dispose();
            }
        });
        facade->GetEvents([&](const NodeRef&) { log.Record("events reply"); });
        // The login reply comes first in the queue. The events reply and the push behind it are
        // the rest of the frame, and neither may reach the log once the login callback has ended
        // the facade.
        transport->ReplyTo("login", Parse(R"({"ok":true})"));
        transport->ReplyTo("getEvents", Parse("{}"));
        transport->Push("tx0", Parse("{}"));
        // The pointer is taken beforehand because the callback may empty facade while Update is
        // running. In the destroyed case it dangles once Update returns and must not be used
        // again.
        RozIzClient* const running = facade.get();
        clock.now += 20;
        running->Update();

        EXPECT_TRUE(transport->disposed());
        EXPECT_EQ(log.Calls(), std::vector<std::string>{"login reply()"});
        // The 20 ms frame becomes a 0.02 second step after Dispose, but no step at all when the
        // facade was destroyed during the poll.
        EXPECT_NEAR(probe.SteppedSeconds(), destroy ? 0.0F : 0.02F, 1e-4F) << "a disposed facade still steps its world";
    }
}

TEST_F(RozIzClientTest, ALostConnectionShowsTheErrorConfirmOnlyWhileSignedIn) {
    auto ui = std::make_shared<RecordingUIController>(log);
    ASSERT_TRUE(Instance<UIController>::Register(ui));
    facade = std::make_unique<RozIzClient>(false, "127.0.0.1", 8888, Wiring());
    transport->LoseConnection();
    facade->Update();
    EXPECT_TRUE(log.Calls().empty()) << "signed out: nothing";

    // Any id other than 0 counts as signed in here, so the same loss now has to be shown.
    CPlayer::id = 7;
    facade = std::make_unique<RozIzClient>(false, "127.0.0.1", 8888, Wiring());
    transport->LoseConnection();
    facade->Update();
    // A second frame after the same loss must not open a second confirm.
    facade->Update();
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"ShowConfirm(Error,Mất kết nối!)"});

    ui.reset(); // the popup owner is gone: the notice is dropped, nothing breaks
    facade = std::make_unique<RozIzClient>(false, "127.0.0.1", 8888, Wiring());
    transport->LoseConnection();
    facade->Update();
    // The log was not cleared, so the one entry is the confirm from the signed-in case above.
    EXPECT_EQ(log.Calls().size(), 1U);
}

TEST_F(RozIzClientTest, PushesReachTheDispatcherWithTheAttachedWorldInArrivalOrder) {
    const auto taiXiu = std::make_shared<RecordingTaiXiuController>(log);
    ASSERT_TRUE(Instance<TaiXiuController>::Register(taiXiu));
    facade = std::make_unique<RozIzClient>(false, "127.0.0.1", 8888, Wiring());
    transport->Push("tx0", Parse(R"({"currentCash":1,"gainCash":2,"refund":3})"));
    transport->Deliver(Parse(R"({"data":{"currentCash":9}})"));   // no route
    transport->Push("OnRemoveAllObject", Parse(R"({"time":5})")); // no world yet: ignored
    // Members that a push lacks are passed on as 0, hence TX0(4,0,0).
    transport->Push("tx0", Parse(R"({"currentCash":4})"));
    facade->Update();
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"TX0(1,2,3)", "TX0(4,0,0)"}));

    const auto world = std::make_shared<GameRozIz>(-1, TableRoomType::Freedom);
    facade->AttachWorld(world);
    // Starts the world in a different state, so that NewWave below can only come from the push.
    world->WorldState = State::Playing;
    transport->Push("OnNewState", Parse(R"({"state":3})"));
    facade->Update();
    EXPECT_EQ(world->WorldState, State::NewWave) << "the attached world takes the table's pushes";
}

TEST_F(RozIzClientTest, ThePlainConstructorUsesTheInstalledWiring) {
    FacadeWiring& installed = FacadeWiring::Installed();
    // The installed wiring is shared by the whole process. It is put back straight after the
    // construction and before the first assertion, so a failing ASSERT cannot leave the fake
    // factory installed for later tests.
    const FacadeWiring saved = installed;
    installed = Wiring();
    installed.connectionKey = "Ab12Z";
    RozIzClient client(false, "192.0.2.1", 7000);
    installed = saved;
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(transport->endpoint().address, "192.0.2.1");
    EXPECT_EQ(transport->endpoint().connectionKey, "Ab12Z");
}

TEST_F(RozIzClientTest, AccountRoutesNeverReachTheDebugLog) {
    platform::log::Capture debug;
    facade = std::make_unique<RozIzClient>(false, "127.0.0.1", 8888, Wiring());
    // Throws from inside the reply with a text built from "err" alone. Update has to catch it and
    // go on to the next reply, which is why three failures give three log lines.
    const NodeCallback failing = [](const NodeRef& reply) { throw std::runtime_error(reply["err"]->Value()); };
    facade->Login("camap", "Secret-1", "dev", "app", 7, failing);
    facade->Register("camap", "Secret-2", "dev", "android", "vi", "app", 7, "cp", failing);
    facade->ChangePass("Secret-3", "Secret-4", failing);
    // The requests carry Secret-1 to Secret-4 and the replies Secret-5, so a leak from either
    // direction would show up as "Secret" in the captured lines.
    for (const char* route : {"login", "register", "changePassword"}) {
        transport->ReplyTo(route, Parse(R"({"ok":false,"err":3,"password":"Secret-5"})"));
    }
    facade->Update();
    ASSERT_EQ(debug.Lines().size(), 3U);
    EXPECT_EQ(debug.Lines()[0], "Reply to login failed: 3");
    EXPECT_FALSE(debug.Contains("Secret"));
}

} // namespace
} // namespace RozIz::Libs
