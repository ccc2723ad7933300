#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server::shop {

// What a store receipt's signed purchase data says (the JSON text the store signs): which
// order, of which application package, bought which product. Read only after its signature
// verified.
struct StorePurchase {
    std::string orderId;
    std::string packageName;
    std::string productId;

    // Longer texts are no order, package or product id.
    static constexpr std::size_t MaxIdBytes = 256;

    // The purchase the data describes when it is a JSON object with non-empty "orderId",
    // "packageName" and "productId" texts and a "purchaseState" of 0 (purchased, not
    // cancelled or pending); nothing otherwise. Never throws.
    [[nodiscard]] static std::optional<StorePurchase> Read(std::string_view signedData);
};

} // namespace server::shop
