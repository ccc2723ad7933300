#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace shell::shop {

// A product id of the catalogue, as the store registers it.
struct IAPItem {
    std::string productId;

    [[nodiscard]] const std::string& GetProductId() const { return productId; }
};

// One coin pack of the store's catalogue.
struct IapOffer {
    std::int64_t cash = 0;
    std::int64_t price = 0;
    std::string productId;
};

// The store's catalogue as the game server sends it ("getIapItem"). Pure.
class IapCatalogue final {
public:
    IapCatalogue() = delete;

    // Products read from a reply, at most.
    static constexpr std::size_t MaxOffers = 32;

    // The packs of the reply's "data" in its order ("cash" and "price" as whole numbers,
    // "productId" as text). Server data: a pack whose numbers do not read, or without a
    // product id, is left out.
    [[nodiscard]] static std::vector<IapOffer> Read(const Kestrum::NodeRef& reply);
    [[nodiscard]] static std::vector<IAPItem> ItemsOf(const std::vector<IapOffer>& offers);
};

} // namespace shell::shop
