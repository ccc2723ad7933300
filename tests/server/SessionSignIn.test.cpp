// The table connection's way in: the session token of a sign-in reply, one account per
// connection for its whole life.
#include "server/lobby/SessionSignIn.hpp"

#include "AccountTestKit.hpp"
#include "FakeNetworkServer.hpp"
#include "platform/log/Log.hpp"

#include <gtest/gtest.h>

namespace server::lobby {
namespace {

// Signs a table connection in with a user name and a session token, and checks the returned status
// together with the account left on the connection. The constructor registers two players and
// starts a session for the first, so each test begins with a valid token and a signed-out client.
// SignIn is called directly on the session, with no router between.
class SessionSignInTest : public ::testing::Test {
protected:
    SessionSignInTest() {
        const auto made = store.Register("table_player", "secret-1", "dev-1");
        // EXPECT is used because a fatal assertion returns from its function, which a constructor
        // does not allow.
        EXPECT_EQ(made.status, accounts::RegisterStatus::Created);
        userId = made.account.id;
        token = *store.StartSession(userId);
        otherId = store.Register("other_player", "secret-1", "dev-1").account.id;
    }

    accounts::testkit::TempDatabase file;
    // Declared after file, so the store closes before the temporary database goes away.
    accounts::AccountStore store{file.Path(), accounts::testkit::FastSettings()};
    testkit::FakeNetworkServer network;
    routing::ClientSession client{"9", network, {}};
    std::int64_t userId = 0;
    std::int64_t otherId = 0;
    std::string token;
};

TEST_F(SessionSignInTest, TheCurrentTokenSignsTheConnectionIn) {
    platform::log::Capture log;
    EXPECT_EQ(SessionSignIn::SignIn(store, client, "table_player", token), SessionSignInStatus::SignedIn);
    EXPECT_EQ(client.account.userId, userId);
    // Using the token does not spend it, so it can be presented again.
    EXPECT_TRUE(store.VerifySession("table_player", token)) << "not rotated";
    EXPECT_TRUE(log.Contains("lobby: client 9 signed in as user " + std::to_string(userId) + " (session)"));
    EXPECT_FALSE(log.Contains(token));
    EXPECT_FALSE(log.Contains("table_player"));
}

TEST_F(SessionSignInTest, WrongTokensLeaveTheConnectionSignedOut) {
    // Copied before token is replaced, which gives a value that was valid until the next line.
    const std::string stale = token;
    token = *store.StartSession(userId); // a later sign-in ends the earlier session
    const struct {
        const char* name;
        std::string username;
        std::string presented;
    } cases[] = {
        {"stale token", "table_player", stale},       {"empty token", "table_player", ""},
        {"the password", "table_player", "secret-1"}, {"another player's name", "other_player", token},
        {"no such player", "nobody_here", token},     {"over-long token", "table_player", std::string(5000, 's')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SessionSignIn::SignIn(store, client, c.username, c.presented), SessionSignInStatus::WrongToken);
        // One client serves all the cases, so a case that signed it in would spoil those after it.
        EXPECT_FALSE(client.SignedIn());
    }
}

TEST_F(SessionSignInTest, ASignedInConnectionNeverChangesAccount) {
    client.account.userId = userId; // signed in on this port with "login" already
    // Presenting a valid token for the same account again is accepted and changes nothing.
    EXPECT_EQ(SessionSignIn::SignIn(store, client, "table_player", token), SessionSignInStatus::SignedIn);

    // The token is valid for the other player, so the refusal comes from the account already on
    // the connection and not from the token.
    const std::string otherToken = *store.StartSession(otherId);
    EXPECT_EQ(SessionSignIn::SignIn(store, client, "other_player", otherToken), SessionSignInStatus::OtherAccount);
    EXPECT_EQ(client.account.userId, userId);
}

} // namespace
} // namespace server::lobby
