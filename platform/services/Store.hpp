#pragma once

#include "platform/services/StoreListener.hpp"
#include "platform/services/StoreProduct.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::services {

// The in-app purchase service of the phone's store. Main thread only; events may arrive
// before the call that caused them returns.
class Store {
public:
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    virtual ~Store() = default;

    // Registers consumable products by id, in order, and reports OnInitialized or
    // OnInitializeFailed to the listener, which also hears every later purchase event.
    virtual void Initialize(const std::vector<std::string>& productIds, std::weak_ptr<StoreListener> listener) = 0;
    // A registered product, once initialised; nullopt for any other id.
    [[nodiscard]] virtual std::optional<StoreProduct> Product(std::string_view productId) const = 0;
    // Opens the store's purchase dialog; ends in ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // Finishes a purchase the listener left Pending.
    virtual void ConfirmPendingPurchase(std::string_view productId) = 0;
};

} // namespace platform::services
