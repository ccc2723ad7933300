#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/routing/ClientSession.hpp"
#include "server/routing/PendingReply.hpp"
#include "server/routing/RouteTable.hpp"
#include "server/shop/BalanceNotices.hpp"
#include "server/shop/CardProcessor.hpp"
#include "server/shop/ShopContext.hpp"

#include <optional>

namespace server::shop {

// The recharge screen's routes: "cardIn" (a scratch card, recorded, handed to the processor
// and settled), "giftCode" and "chargingHistory". They act on the connection's own account.
// The card's reply carries no balance, so a card that tops up is pushed to the account's
// connections after the reply; a gift code's reply carries it, so only the account's other
// connections hear of it.
// The context and the processor must outlive the routes. Main loop thread.
class RechargeRoutes {
public:
    RechargeRoutes(ShopContext& context, CardProcessor& processor) : context_(context), processor_(processor) {}

    void AddTo(routing::RouteTable& routes);

private:
    struct CardInAnswer {
        Kestrum::NodeRef reply;
        std::optional<BalanceChange> credited = std::nullopt; // the coins of a card that topped up
    };

    void CardIn(const routing::ClientSession& client, const Kestrum::NodeRef& data, const routing::PendingReply& reply);
    [[nodiscard]] CardInAnswer TakeCard(const routing::ClientSession& client, const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef GiftCode(const routing::ClientSession& client, const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef ChargingHistory(const routing::ClientSession& client);

    ShopContext& context_;
    CardProcessor& processor_;
};

} // namespace server::shop
