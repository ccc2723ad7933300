#include "shell/shop/DenominationTable.hpp"

#include "shell/popups/UIController.hpp"
#include "shell/session/StringUtil.hpp"
#include "shell/shop/ServerNumber.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace shell::shop {
namespace {

using RozIz::client::StringUtil;

// The rate as the shortest decimal text that reads back as the same float ("10", "1.5").
std::string PlainDecimal(float rate) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), rate);
    return std::string(text.data(), written.ptr);
}

} // namespace

float DenominationTable::BonusPercent(std::int64_t amount, const Kestrum::NodeRef& bonusRates) {
    const auto& events = shell::popups::UIController::CashInRateEvent;
    const auto found = std::find(events.begin(), events.end(), amount);
    if (found == events.end()) {
        return 0.0F;
    }
    const int position = static_cast<int>(found - events.begin());
    if (position >= bonusRates->Count()) {
        return 0.0F;
    }
    const float rate = NumberOf<float>(bonusRates[position]).value_or(0.0F);
    return std::isfinite(rate) ? rate : 0.0F;
}

std::string DenominationTable::Text(std::span<const std::int64_t> amounts, const Kestrum::NodeRef& bonusRates,
                                    float cashInRate, std::string_view money) {
    std::string text;
    for (const std::int64_t amount : amounts) {
        text += StringUtil::FormatNumber(amount);
        text += " vnđ   ";
        if (amount < 100000) {
            text += ' ';
        }
        text += " =   ";
        text += StringUtil::FormatNumber(cashInRate * static_cast<float>(amount));
        text += ' ';
        text += money;
        if (const float bonus = BonusPercent(amount, bonusRates); bonus > 0.0F) {
            text += "  <color=yellow>(+" + PlainDecimal(bonus) + "%)</color>";
        }
        text += '\n';
    }
    return text;
}

} // namespace shell::shop
