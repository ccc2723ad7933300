/*
 * Answers the store interface with failures that reach the listener before the call returns. The
 * listener is held weakly, so both events are skipped once it is gone.
 */
#include "platform/services/UnavailableStore.hpp"

#include "platform/log/Log.hpp"

namespace platform::services {

void UnavailableStore::Initialize(const std::vector<std::string>& /*productIds*/,
                                  std::weak_ptr<StoreListener> listener) {
    listener_ = std::move(listener);
    log::Debug("store: no phone store on this platform");
    // The locked pointer keeps the listener alive until its handler returns.
    if (const auto target = listener_.lock()) {
        target->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    }
}

std::optional<StoreProduct> UnavailableStore::Product(std::string_view /*productId*/) const { return std::nullopt; }

void UnavailableStore::InitiatePurchase(std::string_view productId) {
    if (const auto target = listener_.lock()) {
        // With no catalogue to look in, the requested id fills both id fields.
        target->OnPurchaseFailed({.definitionId = std::string(productId),
                                  .storeSpecificId = std::string(productId),
                                  .availableToPurchase = false,
                                  .receipt = {}},
                                 PurchaseFailureReason::PurchasingUnavailable);
    }
}

// Nothing to do: this store never calls ProcessPurchase, so no purchase can be left pending.
void UnavailableStore::ConfirmPendingPurchase(std::string_view /*productId*/) {}

} // namespace platform::services
