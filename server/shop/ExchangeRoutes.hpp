#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/routing/ClientSession.hpp"
#include "server/routing/RouteTable.hpp"
#include "server/shop/ShopContext.hpp"

namespace server::shop {

// The exchange screen's routes: "cashOut" (the price of one of a telco's cards held in a
// pending exchange), "cashOutHistory" and "cancelCashOut" (a pending exchange's price
// returned, once). They act on the connection's own account. The requesting screen applies
// both changes itself (the cancel's reply carries the balance); the account's other
// connections are told by a push. The context must outlive the
// routes. Main loop thread.
class ExchangeRoutes {
public:
    explicit ExchangeRoutes(ShopContext& context) : context_(context) {}

    void AddTo(routing::RouteTable& routes);

private:
    [[nodiscard]] Kestrum::NodeRef CashOut(const routing::ClientSession& client, const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef CashOutHistory(const routing::ClientSession& client);
    [[nodiscard]] Kestrum::NodeRef CancelCashOut(const routing::ClientSession& client, const Kestrum::NodeRef& data);

    ShopContext& context_;
};

} // namespace server::shop
