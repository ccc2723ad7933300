/*
 * Turns the server's catalogue reply into offers, and offers into the bare product ids that
 * IapPurchase registers with the store.
 */
#include "shell/shop/IapCatalogue.hpp"

#include "shell/shop/ServerNumber.hpp"

namespace shell::shop {

std::vector<IapOffer> IapCatalogue::Read(const Kestrum::NodeRef& reply) {
    std::vector<IapOffer> offers;
    const Kestrum::NodeRef data = reply["data"];
    const int count = data->Count();
    // The limit counts accepted offers, not entries: 40 entries with 10 unusable give 30 offers,
    // while 40 good ones stop at 32.
    for (int i = 0; i < count && offers.size() < MaxOffers; ++i) {
        const Kestrum::NodeRef item = data[i];
        const auto cash = NumberOf<std::int64_t>(item["cash"]);
        const auto price = NumberOf<std::int64_t>(item["price"]);
        std::string productId = item["productId"].ToText().value_or("");
        // The numbers are tested for having been read, not for their value, so a cash or price of
        // 0 is kept.
        if (cash && price && !productId.empty()) {
            offers.push_back({.cash = *cash, .price = *price, .productId = std::move(productId)});
        }
    }
    return offers;
}

std::vector<IAPItem> IapCatalogue::ItemsOf(const std::vector<IapOffer>& offers) {
    std::vector<IAPItem> items;
    items.reserve(offers.size());
    for (const IapOffer& offer : offers) {
        items.push_back({.productId = offer.productId});
    }
    return items;
}

} // namespace shell::shop
