#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/engine/Component.hpp"
#include "platform/services/StoreListener.hpp"
#include "shell/shop/IapCatalogue.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform::services {
class Store;
}

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::shop {

struct StoreReceipt;

// The store purchases: it registers the catalogue with the phone's store (the platform's
// Store, from the screens' context) once per run, buys a pack, and sends each receipt the
// store delivers to the game server ("verifyGoogle"), which credits the coins.
//
// A purchase is finished in the store (ConfirmPendingPurchase) only once the server's reply
// accepts its receipt, or says that this order was credited before: a refusal, a lost
// connection or no reply leave it pending, and the store offers pending purchases again when
// it next initialises. So that this happens at every start, the first sign-in of a run fetches
// the catalogue (as the store page would) and initialises the store with it. Every receipt is
// sent, also one of a product other than the one being bought.
//
// On the shop's root object, for the whole run. Store events and replies come on the main
// thread; the store holds this listener weakly. Receipts are never logged.
class IapPurchase final : public platform::engine::Component, public platform::services::StoreListener {
public:
    // The server's "err" for a receipt whose order it has credited before.
    static constexpr std::int32_t AlreadyCredited = 4;

    IapPurchase() = default;
    // A copy (Instantiate) starts afresh: nothing registered, nothing bought.
    IapPurchase(const IapPurchase& other) : Component(other) {}
    IapPurchase& operator=(const IapPurchase&) = delete;

    // Registers "IapPurchase" (no fields).
    static void Register(platform::ui::ComponentRegistry& registry);

    // The catalogue to register: the last one the server sent.
    std::vector<IAPItem> listIapItem;
    // The product of the purchase under way; kept after it.
    std::string productId;

    // The store page's catalogue arrived: the store is initialised with it at the next
    // frame, unless that happened already this run.
    void SetCatalogue(std::vector<IAPItem> items);

    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    // The store could not be initialised (the desktop has none): the store page says so.
    [[nodiscard]] bool StoreUnavailable() const { return initializeFailure_.has_value(); }

    // Registers listIapItem as consumables and initialises the store; once per run.
    void InitializePurchasing();
    // Shows the loading panel and buys the product.
    void BuyConsumable(const std::string& id);
    void BuyProductID(const std::string& id);

    void OnInitialized() override;
    void OnInitializeFailed(platform::services::InitializationFailureReason reason) override;
    // Sends the receipt and leaves the purchase pending until the server's reply.
    [[nodiscard]] platform::services::PurchaseProcessingResult ProcessPurchase(
        const platform::services::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::services::StoreProduct& product,
                          platform::services::PurchaseFailureReason reason) override;

protected:
    void Update() override;

private:
    [[nodiscard]] platform::services::Store* store() const;
    void RequestCatalogue();
    void Verify(const std::string& purchased, const StoreReceipt& receipt, const std::string& receiptText);
    void OnVerified(const std::string& purchased, const Kestrum::NodeRef& reply);

    bool catalogueReady_ = false;
    bool catalogueAsked_ = false;
    bool initializeStarted_ = false;
    bool initialized_ = false;
    std::optional<platform::services::InitializationFailureReason> initializeFailure_;
};

} // namespace shell::shop
