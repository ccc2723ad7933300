#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace shell::shop {

// The recharge popup's table of card amounts, what each gives and its bonus. Pure apart from
// reading the server's bonus list.
class DenominationTable final {
public:
    DenominationTable() = delete;

    // One line per amount, in the order given, each ending in a line break:
    //   "10,000 vnđ    =   10,000 Chip  <color=yellow>(+1%)</color>"
    // the amount grouped, " vnđ   ", one more blank below 100000, " =   ", cashInRate x amount
    // (single precision) grouped, a blank and the currency word, and the bonus when the
    // amount is one of the event amounts (UIController::CashInRateEvent) and the bonus list's
    // entry at that position reads as a number above 0 (a missing or unreadable one is 0).
    [[nodiscard]] static std::string Text(std::span<const std::int64_t> amounts, const Kestrum::NodeRef& bonusRates,
                                          float cashInRate, std::string_view money);

    // The bonus list's entry at the position of the amount among the event amounts; 0 when
    // the amount is not one of them or the entry is missing or does not read.
    [[nodiscard]] static float BonusPercent(std::int64_t amount, const Kestrum::NodeRef& bonusRates);
};

} // namespace shell::shop
