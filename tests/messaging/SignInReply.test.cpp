// Taking in a sign-in reply through the facade: a good one fills the session record, the
// service switches and the game configuration; a hostile one fails as a value, is logged, and
// leaves all three as they were.
#include "messaging/SignInReply.hpp"

#include "messaging/LobbyConfig.hpp"
#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSON.hpp"
#include "platform/log/Log.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/HostileSignIns.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

namespace RozIz::Libs {
namespace {

using client::CPlayer;
using Kestrum::NodeRef;
using Kestrum::JSON::Parse;
using testkit::FakeNetworkClient;
using WebService::LobbyConfig;

// The three records a sign-in writes, as text, to compare before and after.
std::string Records() {
    // A session field that is missing from this text could change on a failed sign-in without any
    // test noticing, so a field newly written by a sign-in has to be added here too.
    return CPlayer::userName + "|" + CPlayer::password + "|" + std::to_string(CPlayer::id) + "|" + CPlayer::avatar +
           "|" + std::to_string(CPlayer::balance) + "|" + CPlayer::nickName + "|" + std::to_string(CPlayer::level) +
           "|" + std::to_string(CPlayer::exp) + "|" + CPlayer::phoneNumber + "|" + std::to_string(CPlayer::totalIap) +
           "|" + std::to_string(CPlayer::totalRecharge) + "|" + std::to_string(CPlayer::onlineTime) + "\n" +
           LobbyConfig::ToJsonString() + "\n" + Config::ToJsonString();
}

// Signs in through QuickLogin on a fake transport and takes the reply in inside the callback, so a
// test covers the road from the reply's arrival to the static records. Those records outlive a
// test, which is why the fixture resets them on both sides.
class SignInReplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayer::Reset();
        // Gives the service switches a known starting value, since TearDown resets the session and
        // the configuration but not these.
        ASSERT_EQ(LobbyConfig::ParseJson(Parse(R"({"cin": 1})")), std::nullopt);
        facade = std::make_unique<RozIzClient>(false, "127.0.0.1", 8888,
                                               FacadeWiring{.makeTransport = FakeNetworkClient::Factory(transport)});
    }
    void TearDown() override {
        CPlayer::Reset();
        Config::LoadDefaults();
    }

    // Signs in through the facade as the lobby does; what the reply gave.
    struct Outcome {
        bool answered = false;
        bool accepted = false;
        // Empty after a successful Apply, but also when the reply was not accepted or did not
        // arrive, so it means success only together with accepted.
        std::optional<Kestrum::ReadFailure> failure;
    };
    Outcome SignIn(const NodeRef& reply) {
        Outcome outcome;
        // The callback holds the local outcome by reference. That works because the reply is
        // queued and delivered by Update below, before this method returns.
        facade->QuickLogin("device-1", "windows", "vi", "app", 7, "cp", [&outcome](const NodeRef& received) {
            outcome.answered = true;
            outcome.accepted = SignInReply::Accepted(received);
            // Apply runs only on an accepted reply, so a refused one must leave the records alone
            // without being read any further.
            if (outcome.accepted) {
                outcome.failure = SignInReply::Apply(received);
            }
        });
        transport->ReplyTo("quickLogin", reply);
        facade->Update();
        return outcome;
    }

    std::shared_ptr<FakeNetworkClient> transport;
    std::unique_ptr<RozIzClient> facade;
};

TEST_F(SignInReplyTest, AGoodReplyFillsTheSessionTheSwitchesAndTheConfiguration) {
    const Outcome outcome = SignIn(testkit::GoodSignIn());
    ASSERT_TRUE(outcome.accepted);
    // The streamed text is evaluated only when the assertion fails, so the empty optional is not
    // dereferenced on success.
    ASSERT_FALSE(outcome.failure.has_value()) << outcome.failure->Text();
    EXPECT_EQ(CPlayer::userName, "camap");
    EXPECT_EQ(CPlayer::password, "tok-1");
    EXPECT_EQ(CPlayer::id, 42);
    EXPECT_EQ(CPlayer::avatar, "3");
    EXPECT_EQ(CPlayer::balance, 5000);
    EXPECT_EQ(CPlayer::nickName, "Cá Mập");
    EXPECT_EQ(CPlayer::level, 2);
    EXPECT_FALSE(LobbyConfig::ActiveCashIn);
    EXPECT_EQ(Config::SnipeCost, 25);
}

TEST_F(SignInReplyTest, TheCountersComeInAndOnlineTimeInWholeSecondsOnlyWhenTold) {
    // A starting value that differs from the 12 expected below, so a reply that failed to set the
    // time would be noticed.
    const testkit::ScopedValue<std::int64_t> online(CPlayer::onlineTime, 77);
    ASSERT_FALSE(SignIn(testkit::GoodSignInWith(R"({"exp": 9000000000, "phone": "0912345678", "iap": 3,
        "cardin": 20000, "onlineTime": 12999})"))
                     .failure.has_value());
    // Nine billion does not fit into 32 bits, so the counter has to stay 64 bits wide all the way
    // from the reply.
    EXPECT_EQ(CPlayer::exp, 9000000000);
    EXPECT_EQ(CPlayer::phoneNumber, "0912345678");
    EXPECT_EQ(CPlayer::totalIap, 3);
    EXPECT_EQ(CPlayer::totalRecharge, 20000);
    EXPECT_EQ(CPlayer::onlineTime, 12) << "rounded down to whole seconds";

    // The second reply lacks all these counters. The recharge total and the phone number fall back
    // to 0 and an empty text, while the online time alone keeps its earlier 12.
    ASSERT_FALSE(SignIn(testkit::GoodSignIn()).failure.has_value());
    EXPECT_EQ(CPlayer::onlineTime, 12) << "a reply without it keeps the last value";
    EXPECT_EQ(CPlayer::totalRecharge, 0);
    EXPECT_EQ(CPlayer::phoneNumber, "");
}

TEST_F(SignInReplyTest, AHostileReplyFailsCleanlyAndChangesNoRecord) {
    for (const testkit::HostileSignIn& hostile : testkit::HostileSignIns()) {
        SCOPED_TRACE(hostile.name);
        // Taken anew for each reply, so a change is blamed on the reply that made it and not on
        // the ones after it.
        const std::string before = Records();
        platform::log::Capture debug;
        const Outcome outcome = SignIn(hostile.reply);
        ASSERT_TRUE(outcome.answered);
        // A refused reply is stopped by Accepted and has no failure to look at. The others pass
        // that check, so it is Apply that has to reject them before it writes anything.
        if (hostile.refused) {
            EXPECT_FALSE(outcome.accepted);
        } else {
            ASSERT_TRUE(outcome.failure.has_value());
            EXPECT_TRUE(debug.Contains(outcome.failure->Text())) << "the failure is logged";
            EXPECT_FALSE(debug.Contains("tok-1")) << "the session token never reaches the log";
        }
        EXPECT_EQ(Records(), before);
    }
}

TEST_F(SignInReplyTest, TheFailureNamesThePartAndTheMember) {
    const struct {
        const char* overrides;
        const char* key;
    } cases[] = {
        {R"({"userId": "abc"})", "userId"},
        {R"({"meta": {"code": "abc"}})", "meta.code"},
        {R"({"config": {"ScreenW": "NaN"}})", "config.ScreenW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overrides);
        // Apply is called directly here, without the facade, because only the returned failure
        // matters. A member inside a part is named with its path, as in "meta.code", and one at
        // the top by its bare key.
        const auto failure = SignInReply::Apply(testkit::GoodSignInWith(c.overrides));
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->key, c.key);
    }
}

TEST_F(SignInReplyTest, OkAndErrReadWithoutThrowingWhateverTheirKind) {
    // The text "true" is accepted like the boolean, but the number 1, a list or a missing "ok" is
    // not. An "err" that is absent, not a number, or beyond 32 bits like 1e20 reads as 0, so 0
    // does not prove that the reply was accepted.
    const struct {
        const char* reply;
        bool accepted;
        std::int32_t err;
    } cases[] = {
        {R"({"ok": true})", true, 0},
        {R"({"ok": "true"})", true, 0},
        {R"({"ok": false, "err": 3})", false, 3},
        {R"({"ok": 1, "err": "x"})", false, 0},
        {R"({"ok": [true], "err": 1e20})", false, 0},
        {R"({"err": {"code": 2}})", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        const NodeRef reply = Parse(c.reply);
        EXPECT_EQ(SignInReply::Accepted(reply), c.accepted);
        EXPECT_EQ(SignInReply::ErrorCode(reply), c.err);
    }
}

} // namespace
} // namespace RozIz::Libs
