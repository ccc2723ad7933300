#include "server/shop/ShopService.hpp"

#include "server/shop/ShopSchema.hpp"

#include <utility>

namespace server::shop {

namespace {

[[nodiscard]] ShopSettings Prepared(accounts::AccountStore& store, ShopSettings settings) {
    settings.offers.Check();
    auto transaction = store.Begin();
    ShopSchema::Apply(transaction.Connection());
    transaction.Commit();
    return settings;
}

[[nodiscard]] std::optional<StoreKey> KeyOf(const ShopSettings& settings) {
    if (settings.storeKeyPath.empty()) {
        return std::nullopt;
    }
    return StoreKey::FromPemFile(settings.storeKeyPath);
}

} // namespace

ShopService::ShopService(accounts::AccountStore& store, routing::ClientDirectory& clients, CardProcessor& cards,
                         BalanceHeld balanceHeld, ShopSettings settings)
    : context_(store, clients, std::move(balanceHeld), Prepared(store, std::move(settings))),
      recharge_(context_, cards),
      store_(context_, KeyOf(context_.Settings())),
      exchange_(context_) {}

void ShopService::AddRoutes(routing::RouteTable& routes) {
    recharge_.AddTo(routes);
    store_.AddTo(routes);
    exchange_.AddTo(routes);
}

} // namespace server::shop
