// The bot against a scripted server that answers the sign-in: whatever the reply holds, the bot
// says what went wrong and gives up, and no record it reads into changes.
#include "app/table_bot/TableBot.hpp"

#include "messaging/LobbyConfig.hpp"
#include "messaging/json/JSON.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/HostileSignIns.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace tablebot {
namespace {

using Kestrum::NodeRef;
using RozIz::client::CPlayer;
using RozIz::Libs::Config;
using RozIz::WebService::LobbyConfig;
using testkit::FakeNetworkClient;

std::string Records() {
    return CPlayer::userName + "|" + std::to_string(CPlayer::id) + "|" + std::to_string(CPlayer::balance) + "\n" +
           LobbyConfig::ToJsonString() + "\n" + Config::ToJsonString();
}

class TableBotSignInTest : public ::testing::Test {
protected:
    void TearDown() override {
        CPlayer::Reset();
        Config::LoadDefaults();
    }

    // Plays the bot against a server that answers the sign-in with `signIn` and has no table
    // server for any room; what the bot said.
    std::string Play(const NodeRef& signIn) {
        std::ostringstream out;
        const auto server = [signIn](const FakeNetworkClient::Sent& request) -> std::optional<NodeRef> {
            if (request.route == "quickLogin") {
                return signIn;
            }
            if (request.route == "bestServer") {
                return Kestrum::JSON::Parse(R"({"best": 0})");
            }
            return std::nullopt;
        };
        BotSettings settings;
        settings.seconds = 1;
        TableBot bot(settings, out, [server](const RozIz::Libs::TransportEndpoint& endpoint) {
            auto transport = std::make_shared<FakeNetworkClient>(endpoint);
            transport->AnswerRequests(server);
            return transport;
        });
        EXPECT_FALSE(bot.Run().has_value());
        return out.str();
    }
};

TEST_F(TableBotSignInTest, AGoodSignInGoesOnToTheTable) {
    const std::string said = Play(testkit::GoodSignIn());
    EXPECT_NE(said.find("signed in as camap, balance 5000"), std::string::npos) << said;
    EXPECT_NE(said.find("no table server for room 1"), std::string::npos) << said;
}

TEST_F(TableBotSignInTest, AHostileSignInEndsTheRoadCleanlyWithNothingApplied) {
    for (const testkit::HostileSignIn& hostile : testkit::HostileSignIns()) {
        SCOPED_TRACE(hostile.name);
        const std::string before = Records();
        const std::string said = Play(hostile.reply);
        EXPECT_NE(said.find(hostile.refused ? "bot: sign-in refused" : "bot: sign-in failed"), std::string::npos)
            << said;
        EXPECT_EQ(said.find("signed in as"), std::string::npos) << said;
        EXPECT_EQ(Records(), before);
    }
}

} // namespace
} // namespace tablebot
