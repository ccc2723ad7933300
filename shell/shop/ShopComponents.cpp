#include "shell/shop/ShopComponents.hpp"

#include "shell/shop/ButtonExchange.hpp"
#include "shell/shop/ExchangePopup.hpp"
#include "shell/shop/HistoryExchange.hpp"
#include "shell/shop/HistoryItem.hpp"
#include "shell/shop/IapItem.hpp"
#include "shell/shop/IapPurchase.hpp"
#include "shell/shop/RechargePopup.hpp"
#include "shell/shop/ShopPopups.hpp"

namespace shell::shop {

void RegisterShopComponents(platform::ui::ComponentRegistry& registry) {
    ShopPopups::Register(registry);
    IapPurchase::Register(registry);
    RechargePopup::Register(registry);
    HistoryItem::Register(registry);
    IapItem::Register(registry);
    ExchangePopup::Register(registry);
    ButtonExchange::Register(registry);
    HistoryExchange::Register(registry);
}

} // namespace shell::shop
