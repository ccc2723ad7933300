#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/routing/ClientDirectory.hpp"
#include "server/routing/Service.hpp"
#include "server/shop/CardProcessor.hpp"
#include "server/shop/ExchangeRoutes.hpp"
#include "server/shop/RechargeRoutes.hpp"
#include "server/shop/ShopContext.hpp"
#include "server/shop/ShopSettings.hpp"
#include "server/shop/StoreRoutes.hpp"

namespace server::shop {

// The shop: top-up with scratch cards and gift codes, the store's purchases, the exchange of
// coins for cards, and their histories (the routes of RechargeRoutes, StoreRoutes and
// ExchangeRoutes, all for signed-in connections). Its tables live in the account database, so
// every balance change commits with its record. While `balanceHeld` says a table owns an
// account's balance, the routes that would change it are refused and change nothing. A change
// that a connection of the account does not learn from its own reply is pushed to it
// ("reloadCash", see BalanceNotices).
//
// The store, the directory and the processor must outlive the service. Main loop thread. See
// server/README.md for the routes, replies and tables.
class ShopService final : public routing::Service {
public:
    // Brings the shop's tables up to date and reads the store's key when a path is set.
    // Throws std::invalid_argument for offers out of range, std::runtime_error for a key file
    // that cannot be read or newer tables, sqlite::SqliteError for the database.
    ShopService(accounts::AccountStore& store, routing::ClientDirectory& clients, CardProcessor& cards,
                BalanceHeld balanceHeld, ShopSettings settings);

    void AddRoutes(routing::RouteTable& routes) override;

    // The operator's side: gift codes to add, products to list, exchanges to give cards for.
    [[nodiscard]] GiftCodeBook& GiftCodes() { return context_.GiftCodes(); }
    [[nodiscard]] StoreBook& Store() { return context_.Store(); }
    [[nodiscard]] ExchangeBook& Exchanges() { return context_.Exchanges(); }

private:
    ShopContext context_;
    RechargeRoutes recharge_;
    StoreRoutes store_;
    ExchangeRoutes exchange_;
};

} // namespace server::shop
