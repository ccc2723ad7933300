#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/routing/ClientDirectory.hpp"
#include "server/shop/BalanceNotices.hpp"
#include "server/shop/CardLedger.hpp"
#include "server/shop/ExchangeBook.hpp"
#include "server/shop/GiftCodeBook.hpp"
#include "server/shop/ShopSettings.hpp"
#include "server/shop/StoreBook.hpp"

#include <cstdint>
#include <functional>
#include <string_view>

namespace server::shop {

// Whether something else owns the account's balance now (a seat at a table), so that the shop
// must not change it.
using BalanceHeld = std::function<bool(std::int64_t userId)>;

// What the shop's route groups share: the settings, the books over the account store, the
// clock, the owner check and the balance notices. Main loop thread.
class ShopContext {
public:
    ShopContext(accounts::AccountStore& accountStore, routing::ClientDirectory& clients, BalanceHeld balanceHeld,
                ShopSettings settings);

    [[nodiscard]] const ShopSettings& Settings() const { return settings_; }
    [[nodiscard]] std::int64_t Now() const;
    // False, and a log line, while a table owns the account's balance: the route then changes
    // nothing.
    [[nodiscard]] bool MayChangeBalance(std::int64_t userId, std::string_view route) const;

    [[nodiscard]] CardLedger& Cards() { return cards_; }
    [[nodiscard]] GiftCodeBook& GiftCodes() { return giftCodes_; }
    [[nodiscard]] StoreBook& Store() { return store_; }
    [[nodiscard]] ExchangeBook& Exchanges() { return exchanges_; }
    [[nodiscard]] BalanceNotices& Notices() { return notices_; }

private:
    CardLedger cards_;
    GiftCodeBook giftCodes_;
    StoreBook store_;
    ExchangeBook exchanges_;
    BalanceNotices notices_;
    ShopSettings settings_;
    BalanceHeld balanceHeld_;
};

} // namespace server::shop
