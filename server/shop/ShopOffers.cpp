#include "server/shop/ShopOffers.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace server::shop {

namespace {

constexpr float MaxRate = 1000.0F;
constexpr std::int32_t MaxBonusPercent = 1000;

// The client multiplies in single precision and truncates toward zero; the shop must arrive at
// the same whole number.
[[nodiscard]] std::int64_t Times(float rate, std::int64_t amount) {
    return static_cast<std::int64_t>(rate * static_cast<float>(amount));
}

[[nodiscard]] bool Offers(const std::vector<std::int32_t>& amounts, std::int64_t amount) {
    return std::ranges::find(amounts, amount) != amounts.end();
}

[[nodiscard]] std::int32_t BonusPercent(const TelcoOffers& offers, std::int64_t amount) {
    const auto position = std::ranges::find(ShopOffers::BonusAmounts, amount);
    const auto index = static_cast<std::size_t>(std::distance(ShopOffers::BonusAmounts.begin(), position));
    return index < offers.topUpBonusPercents.size() ? offers.topUpBonusPercents[index] : 0;
}

} // namespace

std::optional<std::int64_t> ShopOffers::TopUpCoins(Telco telco, std::int64_t amount) const {
    const TelcoOffers& offers = Of(telco);
    if (!offers.topUp || !Offers(offers.topUpAmounts, amount)) {
        return std::nullopt;
    }
    const std::int64_t coins = Times(cashInRate, amount);
    return coins + coins * BonusPercent(offers, amount) / 100;
}

std::optional<std::int64_t> ShopOffers::ExchangeAmount(Telco telco, std::int64_t price) const {
    const TelcoOffers& offers = Of(telco);
    if (!offers.exchange) {
        return std::nullopt;
    }
    const auto found = std::ranges::find_if(offers.exchangeAmounts,
                                            [&](std::int32_t amount) { return ExchangePrice(amount) == price; });
    return found == offers.exchangeAmounts.end() ? std::nullopt : std::optional<std::int64_t>(*found);
}

std::int64_t ShopOffers::ExchangePrice(std::int64_t amount) const { return Times(cashOutRate, amount); }

void ShopOffers::Check() const {
    const auto positive = [](const std::vector<std::int32_t>& amounts) {
        return std::ranges::all_of(amounts, [](std::int32_t amount) { return amount > 0; });
    };
    for (const TelcoOffers& offers : telcos) {
        const bool bonusesInRange = std::ranges::all_of(
            offers.topUpBonusPercents, [](std::int32_t percent) { return percent >= 0 && percent <= MaxBonusPercent; });
        if (!positive(offers.topUpAmounts) || !positive(offers.exchangeAmounts) || !bonusesInRange) {
            throw std::invalid_argument("shop: card amounts must be above 0 and bonuses within 0 to 1000 %");
        }
    }
    if (!(cashInRate > 0.0F && cashInRate <= MaxRate) || !(cashOutRate > 0.0F && cashOutRate <= MaxRate)) {
        throw std::invalid_argument("shop: the coin rates must be within (0, 1000]");
    }
}

} // namespace server::shop
