#pragma once

#include "platform/services/Store.hpp"

namespace platform::services {

// The desktop has no phone store: initialising fails at once (PurchasingUnavailable), no
// product exists, and a purchase attempt fails the same way.
class UnavailableStore final : public Store {
public:
    void Initialize(const std::vector<std::string>& productIds, std::weak_ptr<StoreListener> listener) override;
    [[nodiscard]] std::optional<StoreProduct> Product(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view productId) override;

private:
    std::weak_ptr<StoreListener> listener_;
};

} // namespace platform::services
