/*
 * Plays both sides of a store: the program's calls are recorded, and the test's calls produce the
 * events. Initialize keeps the ids and a weak listener, SucceedInitialize turns the ids into
 * products and offers pending purchases again, and CompletePurchase sends a new purchase through
 * the same Deliver. A purchase leaves pending_ when it is answered Complete, confirmed, or
 * replaced by a newer one of the same product.
 */
#include "tests/kit/services/FakeStore.hpp"

namespace platform::services {

void FakeStore::Initialize(const std::vector<std::string>& productIds, std::weak_ptr<StoreListener> listener) {
    ++initializations_;
    registeredIds_ = productIds;
    listener_ = std::move(listener);
}

std::optional<StoreProduct> FakeStore::Product(std::string_view productId) const {
    const auto found = products_.find(productId);
    if (found == products_.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Only notes the request; the listener hears nothing until the test calls CompletePurchase or
// FailPurchase.
void FakeStore::InitiatePurchase(std::string_view productId) { purchasesStarted_.emplace_back(productId); }

void FakeStore::ConfirmPendingPurchase(std::string_view productId) {
    // Recorded even when nothing is pending for the id, so a test can see repeated or needless
    // confirmations.
    confirmed_.emplace_back(productId);
    std::erase_if(pending_, [productId](const StoreProduct& purchase) { return purchase.definitionId == productId; });
}

std::vector<std::string> FakeStore::Pending() const {
    std::vector<std::string> ids;
    for (const StoreProduct& purchase : pending_) {
        ids.push_back(purchase.definitionId);
    }
    return ids;
}

void FakeStore::SucceedInitialize() {
    for (const std::string& id : registeredIds_) {
        // A product already known is left as it is, so a change made with SetAvailable survives a
        // second initialisation.
        products_.try_emplace(
            id, StoreProduct{
                    .definitionId = id, .storeSpecificId = "store." + id, .availableToPurchase = true, .receipt = {}});
    }
    const auto listener = listener_.lock();
    if (listener == nullptr) {
        return;
    }
    // The listener learns of the initialisation before any old purchase reaches it.
    listener->OnInitialized();
    // A copy: each delivery may finish or replace entries.
    const std::vector<StoreProduct> unfinished = pending_;
    for (const StoreProduct& purchase : unfinished) {
        Deliver(purchase);
    }
}

void FakeStore::FailInitialize(InitializationFailureReason reason) {
    if (const auto listener = listener_.lock()) {
        listener->OnInitializeFailed(reason);
    }
}

void FakeStore::SetAvailable(const std::string& productId, bool available) {
    // An unknown id is ignored, so this has an effect only once the product has been added by
    // SucceedInitialize.
    if (const auto found = products_.find(productId); found != products_.end()) {
        found->second.availableToPurchase = available;
    }
}

// Lets purchase events be raised for an id that was never registered: the listener then gets a
// product with the id filled in but marked unavailable.
StoreProduct FakeStore::ProductOrBare(const std::string& productId) const {
    auto product = Product(productId);
    return product ? *product
                   : StoreProduct{.definitionId = productId,
                                  .storeSpecificId = "store." + productId,
                                  .availableToPurchase = false,
                                  .receipt = {}};
}

std::optional<PurchaseProcessingResult> FakeStore::CompletePurchase(const std::string& productId, std::string receipt) {
    StoreProduct purchase = ProductOrBare(productId);
    purchase.receipt = std::move(receipt);
    return Deliver(std::move(purchase));
}

std::optional<PurchaseProcessingResult> FakeStore::Deliver(StoreProduct purchase) {
    // An older purchase of the same product is replaced, and the new one joins at the end, which
    // keeps the list oldest first.
    std::erase_if(pending_, [&purchase](const StoreProduct& kept) { return kept.definitionId == purchase.definitionId; });
    // Added before the listener is asked, so a confirmation made inside ProcessPurchase finds the
    // entry, and a purchase nobody hears stays pending.
    pending_.push_back(purchase);
    const auto listener = listener_.lock();
    if (listener == nullptr) {
        return std::nullopt;
    }
    const PurchaseProcessingResult answer = listener->ProcessPurchase(purchase);
    if (answer == PurchaseProcessingResult::Complete) {
        // The receipt is compared as well, because the listener may have set off another purchase
        // of this product while answering. If "r1" is answered Complete after "r2" took its place,
        // "r2" stays pending.
        std::erase_if(pending_, [&purchase](const StoreProduct& kept) {
            return kept.definitionId == purchase.definitionId && kept.receipt == purchase.receipt;
        });
    }
    return answer;
}

void FakeStore::FailPurchase(const std::string& productId, PurchaseFailureReason reason) {
    if (const auto listener = listener_.lock()) {
        listener->OnPurchaseFailed(ProductOrBare(productId), reason);
    }
}

} // namespace platform::services
