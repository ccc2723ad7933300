// The sign-in replies' "meta" as the client's service switches read it.
#include "server/lobby/LobbyMeta.hpp"

#include "messaging/LobbyConfig.hpp"
#include "shell/session/CPlayer.hpp"

#include <gtest/gtest.h>

namespace server::lobby {
namespace {

using RozIz::WebService::LobbyConfig;

TEST(LobbyMeta, CarriesEveryKeyTheClientKeepsInItsOrder) {
    const Kestrum::NodeRef meta = LobbyMeta::Build({});
    EXPECT_EQ(meta->Keys(), LobbyConfig::ToJson()->Keys());
}

TEST(LobbyMeta, TheClientParsesItAndPassesItsVersionGate) {
    LobbyMetaSettings settings;
    settings.updateUrl = "https://example.invalid/update";
    ASSERT_EQ(LobbyConfig::ParseJson(LobbyMeta::Build(settings)), std::nullopt);
    EXPECT_LE(LobbyConfig::CodeVersion, RozIz::client::CPlayer::VERSION_CODE);
    EXPECT_EQ(LobbyConfig::OutDateVersionUrl, settings.updateUrl);
    EXPECT_FALSE(LobbyConfig::ActiveCashIn) << "no top-up on the local server";
    EXPECT_FALSE(LobbyConfig::ActiveTaiXiu) << "no dice game yet";
    EXPECT_TRUE(LobbyConfig::ActiveRozIz);
    EXPECT_EQ(LobbyConfig::ViettelCards->Count(), 2);
    EXPECT_TRUE(LobbyConfig::Distributors().empty());

    settings.minClientVersion = RozIz::client::CPlayer::VERSION_CODE + 1;
    ASSERT_EQ(LobbyConfig::ParseJson(LobbyMeta::Build(settings)), std::nullopt);
    EXPECT_GT(LobbyConfig::CodeVersion, RozIz::client::CPlayer::VERSION_CODE) << "the gate can be raised";
    EXPECT_EQ(LobbyConfig::ParseJson(LobbyMeta::Build({})), std::nullopt);
}

} // namespace
} // namespace server::lobby
