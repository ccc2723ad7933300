// The sign-in replies' "meta" as the client's service switches read it.
#include "server/lobby/LobbyMeta.hpp"

#include "messaging/LobbyConfig.hpp"
#include "shell/session/CPlayer.hpp"

#include <gtest/gtest.h>

namespace server::lobby {
namespace {

using RozIz::WebService::LobbyConfig;

// Feeds the server's lobby meta through the client's own LobbyConfig parser, so a key or type the
// two sides read differently fails here. ParseJson returns nullopt when it accepts the meta and
// leaves the values in static fields of LobbyConfig. Those fields outlive a test, so the tests
// that read them parse a freshly built meta first and parse the default one again at the end.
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
    EXPECT_FALSE(LobbyConfig::ActiveTaiXiu) << "no dice game yet";
    EXPECT_TRUE(LobbyConfig::ActiveRozIz);
    EXPECT_EQ(LobbyConfig::ViettelCards->Count(), 2);
    EXPECT_TRUE(LobbyConfig::Distributors().empty());

    // One above the client's own version is the smallest value that closes the gate, since
    // CodeVersion equal to VERSION_CODE still passes.
    settings.minClientVersion = RozIz::client::CPlayer::VERSION_CODE + 1;
    ASSERT_EQ(LobbyConfig::ParseJson(LobbyMeta::Build(settings)), std::nullopt);
    EXPECT_GT(LobbyConfig::CodeVersion, RozIz::client::CPlayer::VERSION_CODE) << "the gate can be raised";
    EXPECT_EQ(LobbyConfig::ParseJson(LobbyMeta::Build({})), std::nullopt);
}

TEST(LobbyMeta, TheShopsSwitchesAndCardListsAreTheShopsOwnOffers) {
    using shop::Telco;
    LobbyMetaSettings settings;
    shop::ShopOffers& cards = settings.cards;
    // Top-up and exchange are switched off for different telcos, so swapped switches or swapped
    // telcos show up: Mobifone must read back as false for cash-in and true for cash-out,
    // Vinaphone the other way round.
    cards.telcos[shop::IndexOf(Telco::Mobifone)].topUp = false;
    cards.telcos[shop::IndexOf(Telco::Vinaphone)].exchange = false;
    cards.telcos[shop::IndexOf(Telco::Viettel)].topUpAmounts = {20000, 500000};
    // Bonuses are whole percents: the 5 is read back as 5.0F, not as 0.05.
    cards.telcos[shop::IndexOf(Telco::Viettel)].topUpBonusPercents = {0, 5};
    cards.telcos[shop::IndexOf(Telco::Mobifone)].exchangeAmounts = {200000};
    cards.cashInRate = 1.5F;
    cards.cashOutRate = 1.2F;
    settings.storePurchases = true;
    ASSERT_EQ(LobbyConfig::ParseJson(LobbyMeta::Build(settings)), std::nullopt);

    EXPECT_TRUE(LobbyConfig::ActiveCashIn && LobbyConfig::ActiveCashOut && LobbyConfig::ActiveGiftCode);
    EXPECT_TRUE(LobbyConfig::ActiveIAP);
    EXPECT_TRUE(LobbyConfig::ActiveViettel && LobbyConfig::ActiveVinaphone);
    EXPECT_FALSE(LobbyConfig::ActiveMobiphone);
    EXPECT_TRUE(LobbyConfig::ActiveCashOutViettel && LobbyConfig::ActiveCashOutMobiphone);
    EXPECT_FALSE(LobbyConfig::ActiveCashOutVinaphone);
    ASSERT_EQ(LobbyConfig::ViettelCards->Count(), 2);
    EXPECT_EQ(LobbyConfig::ViettelCards->Get(1)->AsLong(), 500000);
    ASSERT_EQ(LobbyConfig::VTTR->Count(), 2);
    EXPECT_EQ(LobbyConfig::VTTR->Get(1)->AsFloat(), 5.0F);
    ASSERT_EQ(LobbyConfig::CashOutMobiphoneCards->Count(), 1);
    EXPECT_EQ(LobbyConfig::CashOutMobiphoneCards->Get(0)->AsLong(), 200000);
    EXPECT_EQ(LobbyConfig::CashInRate, 1.5F);
    EXPECT_EQ(LobbyConfig::CashOutRate, 1.2F);
    // Default settings must also clear what the parse above switched on; a key left out would keep
    // its old static value.
    ASSERT_EQ(LobbyConfig::ParseJson(LobbyMeta::Build({})), std::nullopt);
    EXPECT_FALSE(LobbyConfig::ActiveIAP) << "no store key, no store purchases";
}

} // namespace
} // namespace server::lobby
