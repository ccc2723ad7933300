#pragma once

#include "server/accounts/AccountStore.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server::shop {

enum class GiftCodeStatus {
    Redeemed,
    Unknown,       // no such code, or none of its uses left
    UsedByAccount, // the account redeemed it before
    CreditRefused, // the balance would overflow (or the account is gone): nothing changed
};

struct GiftRedemption {
    GiftCodeStatus status = GiftCodeStatus::Unknown;
    std::int64_t amount = 0;  // credited, when Redeemed
    std::int64_t balance = 0; // after the credit, when Redeemed
};

// One redemption of the recharge history, newest first.
struct GiftRedemptionRow {
    std::int64_t usedMs = 0;
    std::string code;
    std::int64_t cash = 0;
};

// The gift codes of the shop's tables `giftCodes` (the operator's: each code's coins and uses
// left) and `giftRedemptions` (who used which). A code gives its coins once per account and as
// many times in all as it has uses; a redemption takes a use, records itself and credits the
// coins in one transaction, so two requests can never both take the last use. Codes are
// compared exactly as stored. Failures throw sqlite::SqliteError. Thread-safe as the store is.
class GiftCodeBook {
public:
    // Longer codes are never looked up.
    static constexpr std::size_t MaxCodeBytes = 64;

    explicit GiftCodeBook(accounts::AccountStore& store) : store_(store) {}

    // A new code worth `cash` (above 0) coins for `uses` (0 or more) redemptions; false when
    // the code exists or the values are out of range.
    [[nodiscard]] bool Add(std::string_view code, std::int64_t cash, std::int64_t uses, std::int64_t nowMs);
    [[nodiscard]] GiftRedemption Redeem(std::int64_t userId, std::string_view code, std::int64_t nowMs);
    // The account's latest redemptions, at most `limit`.
    [[nodiscard]] std::vector<GiftRedemptionRow> History(std::int64_t userId, std::size_t limit);

private:
    accounts::AccountStore& store_;
};

} // namespace server::shop
