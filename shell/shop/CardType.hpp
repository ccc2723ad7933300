#pragma once

#include "messaging/json/JSONNode.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace shell::shop {

// The three telcos, by the number the recharge and exchange popups select them with.
enum class CardType : std::int32_t { Viettel = 0, Vinaphone = 1, Mobifone = 2 };

inline constexpr std::array<CardType, 3> CardTypes{CardType::Viettel, CardType::Vinaphone, CardType::Mobifone};

// The telco of a number; nullopt for any other number.
[[nodiscard]] std::optional<CardType> CardTypeOf(int id);
// "viettel", "vinaphone", "mobifone": what the requests send.
[[nodiscard]] std::string_view TelcoText(CardType type);
[[nodiscard]] std::optional<CardType> CardTypeOfTelco(std::string_view telco);

// What the service switches (LobbyConfig) say of a telco: its top-up card amounts, bonus
// percentages and switch, its exchange card amounts and switch. The lists are the switches'
// own nodes (server data).
[[nodiscard]] Kestrum::NodeRef TopUpCards(CardType type);
[[nodiscard]] Kestrum::NodeRef TopUpBonusRates(CardType type);
[[nodiscard]] bool TopUpOn(CardType type);
[[nodiscard]] Kestrum::NodeRef CashOutCards(CardType type);
[[nodiscard]] bool CashOutOn(CardType type);

// A card-amount list of the switches as whole numbers, in list order, for the screens that
// list, price and send them. Server data: an item that does not read as a 64-bit number is
// left out and at most MaxCardAmounts are read, so a drop-down and the list it was filled
// from always agree on positions.
inline constexpr std::size_t MaxCardAmounts = 32;
[[nodiscard]] std::vector<std::int64_t> CardAmounts(const Kestrum::NodeRef& list);

// rate x amount in single precision, truncated toward zero: the coins of a card (its top-up
// value, its exchange price). 0 when the product is not a number or leaves the 64-bit range.
[[nodiscard]] std::int64_t ScaledAmount(float rate, std::int64_t amount);

} // namespace shell::shop
