#pragma once

#include "platform/services/StoreProduct.hpp"
#include "platform/services/StoreReasons.hpp"

namespace platform::services {

// The events of the phone store, on the main thread. The store holds its listener weakly: a
// listener that is gone hears nothing.
class StoreListener {
public:
    StoreListener() = default;
    StoreListener(const StoreListener&) = delete;
    StoreListener& operator=(const StoreListener&) = delete;
    virtual ~StoreListener() = default;

    // The catalogue is registered; purchases may start.
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A purchase went through in the store; product.receipt holds its receipt.
    [[nodiscard]] virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

} // namespace platform::services
