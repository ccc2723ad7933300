#pragma once

#include <string_view>

namespace platform::services {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// What the listener tells the store about a completed purchase: Complete consumes it now;
// Pending keeps it until ConfirmPendingPurchase (and the store offers it again on restart).
enum class PurchaseProcessingResult { Complete, Pending };

// The store's name of each reason, as the player's alert and the log show it.
[[nodiscard]] std::string_view Name(InitializationFailureReason reason);
[[nodiscard]] std::string_view Name(PurchaseFailureReason reason);

} // namespace platform::services
