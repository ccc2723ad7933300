#pragma once

#include "platform/ui/ComponentRegistry.hpp"

namespace shell::shop {

// Adds the shop's scene components by the names its prefab uses: "ShopPopups",
// "IapPurchase", "RechargePopup", "HistoryItem", "IapItem", "ExchangePopup",
// "ButtonExchange" and "HistoryExchange".
void RegisterShopComponents(platform::ui::ComponentRegistry& registry);

} // namespace shell::shop
