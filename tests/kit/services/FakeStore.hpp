#pragma once

#include "platform/services/Store.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::services {

// A phone store the test drives: it records what the program asked for and delivers each
// event when the test says so, to the listener given at Initialize (if it still lives). Like
// a phone's store it keeps every purchase the listener left Pending until it is confirmed, and
// offers those again after the next successful initialisation (the program's next start: a
// new listener initialising the same store).
class FakeStore final : public Store {
public:
    void Initialize(const std::vector<std::string>& productIds, std::weak_ptr<StoreListener> listener) override;
    [[nodiscard]] std::optional<StoreProduct> Product(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view productId) override;

    // Events. Products registered at Initialize become known (available unless the test says
    // otherwise) once initialisation succeeds; then every purchase still pending goes to the
    // listener's ProcessPurchase again, oldest first.
    void SucceedInitialize();
    void FailInitialize(InitializationFailureReason reason);
    void SetAvailable(const std::string& productId, bool available);
    // The listener's answer, or nullopt when no listener heard it (the purchase then stays
    // pending, as it would on a phone whose program is not running).
    std::optional<PurchaseProcessingResult> CompletePurchase(const std::string& productId, std::string receipt);
    void FailPurchase(const std::string& productId, PurchaseFailureReason reason);

    // What the program asked for.
    [[nodiscard]] std::size_t Initializations() const { return initializations_; }
    [[nodiscard]] const std::vector<std::string>& RegisteredIds() const { return registeredIds_; }
    [[nodiscard]] const std::vector<std::string>& PurchasesStarted() const { return purchasesStarted_; }
    [[nodiscard]] const std::vector<std::string>& Confirmed() const { return confirmed_; }
    // Product ids of the purchases not yet finished, oldest first.
    [[nodiscard]] std::vector<std::string> Pending() const;

private:
    [[nodiscard]] StoreProduct ProductOrBare(const std::string& productId) const;
    // Hands the purchase to the listener and keeps it pending unless it is answered Complete.
    std::optional<PurchaseProcessingResult> Deliver(StoreProduct purchase);

    std::weak_ptr<StoreListener> listener_;
    std::vector<std::string> registeredIds_;
    std::map<std::string, StoreProduct, std::less<>> products_;
    std::size_t initializations_ = 0;
    std::vector<std::string> purchasesStarted_;
    std::vector<std::string> confirmed_;
    // One per product, as a store holds at most one unfinished purchase of a consumable.
    std::vector<StoreProduct> pending_;
};

} // namespace platform::services
