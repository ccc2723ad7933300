#pragma once

#include "server/shop/Telco.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace server::shop {

// What one telco's cards are worth in the shop. Amounts are the cards' face values (VND).
struct TelcoOffers {
    // Top-up cards of this telco are taken ("vitel", "vina", "mobi" of "meta").
    bool topUp = true;
    // The card amounts taken ("vic", "vnc", "moc").
    std::vector<std::int32_t> topUpAmounts;
    // Bonus percentages by position of ShopOffers::BonusAmounts ("vttr", "vnpr", "vmsr"); a
    // missing position is 0.
    std::vector<std::int32_t> topUpBonusPercents;
    // Cards of this telco are given for coins ("covitel", "covina", "comobi").
    bool exchange = true;
    // The card amounts given ("covic", "covnc", "comoc").
    std::vector<std::int32_t> exchangeAmounts;
};

// The shop's prices: every value the sign-in replies' "meta" advertises about cards comes
// from here, so the recharge and exchange screens show what the shop then does. The defaults
// are the client's own.
struct ShopOffers {
    // The card amounts the bonus percentages refer to, position by position (the client's
    // table of them).
    static constexpr std::array<std::int64_t, 8> BonusAmounts = {10000,  20000,  30000,  50000,
                                                                 100000, 200000, 300000, 500000};

    // Indexed by Telco.
    std::array<TelcoOffers, AllTelcos.size()> telcos = {
        TelcoOffers{.topUp = true,
                    .topUpAmounts = {10000, 50000},
                    .topUpBonusPercents = {1, 1, 1, 1, 1, 1, 1, 1},
                    .exchange = true,
                    .exchangeAmounts = {10000, 20000, 50000}},
        TelcoOffers{.topUp = true,
                    .topUpAmounts = {20000, 50000},
                    .topUpBonusPercents = {1, 1, 1, 1, 1, 1, 1, 1},
                    .exchange = true,
                    .exchangeAmounts = {20000, 50000}},
        TelcoOffers{.topUp = true,
                    .topUpAmounts = {10000, 100000},
                    .topUpBonusPercents = {1, 1, 1, 1, 1, 1, 1, 1},
                    .exchange = true,
                    .exchangeAmounts = {10000, 50000, 100000}},
    };
    // Coins per unit of a top-up card's amount ("cir") and per unit of an exchanged card's
    // amount ("cor"), single precision as the client computes with them.
    float cashInRate = 1.0F;
    float cashOutRate = 1.15F;

    [[nodiscard]] const TelcoOffers& Of(Telco telco) const { return telcos.at(IndexOf(telco)); }

    // The coins a top-up card of the amount gives: the rate's part as the client's history
    // computes it, plus the bonus percentage of the amount's position. Nothing when the telco
    // takes no cards or none of that amount.
    [[nodiscard]] std::optional<std::int64_t> TopUpCoins(Telco telco, std::int64_t amount) const;
    // The card amount whose exchange price is exactly `price` coins, as the exchange screen
    // priced it. Nothing when the telco gives no cards or none at that price.
    [[nodiscard]] std::optional<std::int64_t> ExchangeAmount(Telco telco, std::int64_t price) const;
    // The coins a card of the amount costs: the rate times the amount in single precision,
    // truncated (with 1.15, a card of 10000 costs 11500).
    [[nodiscard]] std::int64_t ExchangePrice(std::int64_t amount) const;

    // Throws std::invalid_argument unless every amount is above 0, every bonus within 0 to
    // 1000 % and both rates within (0, 1000], so no price can overflow.
    void Check() const;
};

} // namespace server::shop
