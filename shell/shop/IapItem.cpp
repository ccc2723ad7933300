/*
 * Shows one coin pack and starts its purchase. OnAwake finds the IapPurchase above the row,
 * SetInfo writes the labels and keeps the product id, and BuyItem passes that id on.
 */
#include "shell/shop/IapItem.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"
#include "shell/shop/IapPurchase.hpp"

namespace shell::shop {

using RozIz::client::StringUtil;

void IapItem::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<IapItem>("IapItem")
        .Field("dv", &IapItem::dv)
        .Part("cashText", &IapItem::cashText)
        .Part("btnBuy/priceText", &IapItem::priceText)
        .Method("BuyItem", &IapItem::BuyItem);
}

void IapItem::OnAwake() {
    if (IapPurchase* purchases = gameObject().InParent<IapPurchase>(true)) {
        // Held as a handle, so BuyItem can tell when the purchase component is gone and then does
        // nothing.
        iapPurchase = platform::engine::Handle<IapPurchase>(*purchases);
    }
}

void IapItem::SetInfo(std::int64_t cash, std::int64_t price, const std::string& product) {
    if (platform::ui::Text* label = cashText.Get()) {
        label->SetText(StringUtil::FormatNumber(cash) + " " + RozIz::client::CPlayer::MONEY);
    }
    if (platform::ui::Text* label = priceText.Get()) {
        // dv is a registered field, so the layout can replace the default currency.
        label->SetText(StringUtil::FormatNumber(price) + " " + dv);
    }
    // BuyItem reads this copy, so SetInfo must run before the button is of use.
    productId = product;
}

void IapItem::BuyItem() {
    if (IapPurchase* purchases = iapPurchase.Get()) {
        purchases->BuyConsumable(productId);
    }
}

} // namespace shell::shop
