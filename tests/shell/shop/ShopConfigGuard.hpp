/*
 * Saves the shop's static switches and the session values when it is built and restores them when
 * it is destroyed, so a change made by one test doesn't reach the next. Each member binds one
 * static to a ScopedValue, and the members work independently of each other. A fixture holds the
 * guard as a member and has to build it before anything writes to those statics, because what it
 * restores is the value found at that moment.
 */
#pragma once

#include "messaging/LobbyConfig.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/kit/ScopedValue.hpp"

#include <cstdint>
#include <string>

namespace shell::shop::testing {

// Puts back, when a test ends, every service switch and session value the shop reads or a
// sign-in writes, so tests may change them freely.
class ShopConfigGuard {
    using LobbyConfig = RozIz::WebService::LobbyConfig;
    using CPlayer = RozIz::client::CPlayer;
    template <class T>
    using Keep = testkit::ScopedValue<T>;

public:
    // The second argument is the value to hold from now on. Passing the current value changes
    // nothing at the start and leaves just the restoring at the end. A static that the shop begins
    // to use needs its own member here, or tests that change it will affect later ones in the same
    // process.
    Keep<bool> cashIn{LobbyConfig::ActiveCashIn, LobbyConfig::ActiveCashIn};
    Keep<bool> cashOut{LobbyConfig::ActiveCashOut, LobbyConfig::ActiveCashOut};
    Keep<bool> giftCode{LobbyConfig::ActiveGiftCode, LobbyConfig::ActiveGiftCode};
    Keep<bool> viettel{LobbyConfig::ActiveViettel, LobbyConfig::ActiveViettel};
    Keep<bool> vinaphone{LobbyConfig::ActiveVinaphone, LobbyConfig::ActiveVinaphone};
    Keep<bool> mobifone{LobbyConfig::ActiveMobiphone, LobbyConfig::ActiveMobiphone};
    Keep<bool> outViettel{LobbyConfig::ActiveCashOutViettel, LobbyConfig::ActiveCashOutViettel};
    Keep<bool> outVinaphone{LobbyConfig::ActiveCashOutVinaphone, LobbyConfig::ActiveCashOutVinaphone};
    Keep<bool> outMobifone{LobbyConfig::ActiveCashOutMobiphone, LobbyConfig::ActiveCashOutMobiphone};
    Keep<Kestrum::NodeRef> viettelCards{LobbyConfig::ViettelCards, LobbyConfig::ViettelCards};
    Keep<Kestrum::NodeRef> vinaphoneCards{LobbyConfig::VinaphoneCards, LobbyConfig::VinaphoneCards};
    Keep<Kestrum::NodeRef> mobifoneCards{LobbyConfig::MobiphoneCards, LobbyConfig::MobiphoneCards};
    Keep<Kestrum::NodeRef> viettelRates{LobbyConfig::VTTR, LobbyConfig::VTTR};
    Keep<Kestrum::NodeRef> vinaphoneRates{LobbyConfig::VNPR, LobbyConfig::VNPR};
    Keep<Kestrum::NodeRef> mobifoneRates{LobbyConfig::VMSR, LobbyConfig::VMSR};
    Keep<Kestrum::NodeRef> outViettelCards{LobbyConfig::CashOutViettelCards, LobbyConfig::CashOutViettelCards};
    Keep<Kestrum::NodeRef> outVinaphoneCards{LobbyConfig::CashOutVinaphoneCards, LobbyConfig::CashOutVinaphoneCards};
    Keep<Kestrum::NodeRef> outMobifoneCards{LobbyConfig::CashOutMobiphoneCards, LobbyConfig::CashOutMobiphoneCards};
    Keep<float> cashInRate{LobbyConfig::CashInRate, LobbyConfig::CashInRate};
    Keep<float> cashOutRate{LobbyConfig::CashOutRate, LobbyConfig::CashOutRate};

    Keep<std::int64_t> id{CPlayer::id, CPlayer::id};
    // Credits and exchanges write this during a test, so it needs restoring even where the test
    // never sets it itself.
    Keep<std::int64_t> balance{CPlayer::balance, CPlayer::balance};
    Keep<std::int32_t> totalIap{CPlayer::totalIap, CPlayer::totalIap};
    Keep<std::int32_t> posIndex{CPlayer::posIndex, CPlayer::posIndex};
    Keep<std::string> userName{CPlayer::userName, CPlayer::userName};
    Keep<std::string> password{CPlayer::password, CPlayer::password};
    Keep<std::string> nickName{CPlayer::nickName, CPlayer::nickName};
    Keep<std::string> avatar{CPlayer::avatar, CPlayer::avatar};
    Keep<std::int32_t> level{CPlayer::level, CPlayer::level};
    // The one value that is changed and not merely kept: for the length of the test the client's
    // server address is the local machine.
    Keep<std::string> serverAddress{CPlayer::serverAddress, "127.0.0.1"};
};

} // namespace shell::shop::testing
