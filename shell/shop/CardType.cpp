#include "shell/shop/CardType.hpp"

#include "messaging/LobbyConfig.hpp"
#include "shell/shop/ServerNumber.hpp"

#include <cmath>

namespace shell::shop {
namespace {

using RozIz::WebService::LobbyConfig;

// 2^63 as a float: every float below it converts to a 64-bit integer.
constexpr float Int64Limit = 9223372036854775808.0F;

} // namespace

std::optional<CardType> CardTypeOf(int id) {
    if (id < 0 || id >= static_cast<int>(CardTypes.size())) {
        return std::nullopt;
    }
    return static_cast<CardType>(id);
}

std::string_view TelcoText(CardType type) {
    switch (type) {
    case CardType::Viettel:
        return "viettel";
    case CardType::Vinaphone:
        return "vinaphone";
    case CardType::Mobifone:
        return "mobifone";
    }
    return {};
}

std::optional<CardType> CardTypeOfTelco(std::string_view telco) {
    for (const CardType type : CardTypes) {
        if (TelcoText(type) == telco) {
            return type;
        }
    }
    return std::nullopt;
}

Kestrum::NodeRef TopUpCards(CardType type) {
    switch (type) {
    case CardType::Viettel:
        return LobbyConfig::ViettelCards;
    case CardType::Vinaphone:
        return LobbyConfig::VinaphoneCards;
    case CardType::Mobifone:
        return LobbyConfig::MobiphoneCards;
    }
    return {};
}

Kestrum::NodeRef TopUpBonusRates(CardType type) {
    switch (type) {
    case CardType::Viettel:
        return LobbyConfig::VTTR;
    case CardType::Vinaphone:
        return LobbyConfig::VNPR;
    case CardType::Mobifone:
        return LobbyConfig::VMSR;
    }
    return {};
}

bool TopUpOn(CardType type) {
    switch (type) {
    case CardType::Viettel:
        return LobbyConfig::ActiveViettel;
    case CardType::Vinaphone:
        return LobbyConfig::ActiveVinaphone;
    case CardType::Mobifone:
        return LobbyConfig::ActiveMobiphone;
    }
    return false;
}

Kestrum::NodeRef CashOutCards(CardType type) {
    switch (type) {
    case CardType::Viettel:
        return LobbyConfig::CashOutViettelCards;
    case CardType::Vinaphone:
        return LobbyConfig::CashOutVinaphoneCards;
    case CardType::Mobifone:
        return LobbyConfig::CashOutMobiphoneCards;
    }
    return {};
}

bool CashOutOn(CardType type) {
    switch (type) {
    case CardType::Viettel:
        return LobbyConfig::ActiveCashOutViettel;
    case CardType::Vinaphone:
        return LobbyConfig::ActiveCashOutVinaphone;
    case CardType::Mobifone:
        return LobbyConfig::ActiveCashOutMobiphone;
    }
    return false;
}

std::vector<std::int64_t> CardAmounts(const Kestrum::NodeRef& list) {
    std::vector<std::int64_t> amounts;
    const int count = list->Count();
    for (int i = 0; i < count && amounts.size() < MaxCardAmounts; ++i) {
        if (const auto amount = NumberOf<std::int64_t>(list[i])) {
            amounts.push_back(*amount);
        }
    }
    return amounts;
}

std::int64_t ScaledAmount(float rate, std::int64_t amount) {
    const float product = rate * static_cast<float>(amount);
    if (!std::isfinite(product) || product >= Int64Limit || product < -Int64Limit) {
        return 0;
    }
    return static_cast<std::int64_t>(product);
}

} // namespace shell::shop
