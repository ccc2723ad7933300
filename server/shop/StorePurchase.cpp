/*
 * Turns the signed JSON text of a receipt into a StorePurchase, or into nothing when a field is
 * missing, empty or too long, or the state is not the purchased one. It checks form alone: the
 * signature is checked before by StoreKey, and the product is looked up later by StoreBook.
 */
#include "server/shop/StorePurchase.hpp"

#include "messaging/json/JSON.hpp"
#include "server/accounts/RequestFields.hpp"

#include <exception>

namespace server::shop {

namespace {

constexpr std::int64_t Purchased = 0;

[[nodiscard]] bool IsId(const std::optional<std::string>& text) { return text && !text->empty(); }

} // namespace

std::optional<StorePurchase> StorePurchase::Read(std::string_view signedData) {
    Kestrum::NodeRef data;
    try {
        data = Kestrum::JSON::Parse(signedData);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    using accounts::RequestFields;
    auto orderId = RequestFields::Text(data, "orderId", MaxIdBytes);
    auto packageName = RequestFields::Text(data, "packageName", MaxIdBytes);
    auto productId = RequestFields::Text(data, "productId", MaxIdBytes);
    const auto state = RequestFields::Long(data, "purchaseState");
    // The ids are tested before they are dereferenced below; IsId is false for an absent text as
    // well as an empty one.
    if (!IsId(orderId) || !IsId(packageName) || !IsId(productId) || state != Purchased) {
        return std::nullopt;
    }
    return StorePurchase{
        .orderId = std::move(*orderId), .packageName = std::move(*packageName), .productId = std::move(*productId)};
}

} // namespace server::shop
