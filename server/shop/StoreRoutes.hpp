#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/routing/ClientSession.hpp"
#include "server/routing/RouteTable.hpp"
#include "server/shop/ShopContext.hpp"
#include "server/shop/StoreKey.hpp"

#include <optional>

namespace server::shop {

// The store tab's routes: "getIapItem" (the application's products) and "verifyGoogle" (a
// purchase receipt: its signature checked with the store's key, its product and package
// matched with the catalogue, its order credited once). Without a key no receipt is credited.
// The reply carries the new balance; the account's other connections are told by a push.
// The context must outlive the routes. Main loop thread.
class StoreRoutes {
public:
    StoreRoutes(ShopContext& context, std::optional<StoreKey> key) : context_(context), key_(std::move(key)) {}

    void AddTo(routing::RouteTable& routes);

private:
    [[nodiscard]] Kestrum::NodeRef GetIapItem(const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef VerifyGoogle(const routing::ClientSession& client, const Kestrum::NodeRef& data);

    ShopContext& context_;
    std::optional<StoreKey> key_;
};

} // namespace server::shop
