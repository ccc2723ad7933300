/*
 * Takes a purchase from the catalogue to credited coins. Update waits for a catalogue, from its
 * own request or from the store page, and then initialises the store. BuyConsumable starts a
 * purchase, which the store answers later through ProcessPurchase or OnPurchaseFailed. A receipt
 * goes to the game server, and OnVerified finishes the purchase in the store according to the
 * reply. The private flags only ever go from false to true, and each one closes or opens a step
 * for the rest of the run.
 */
#include "shell/shop/IapPurchase.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/log/Log.hpp"
#include "platform/services/Store.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/shop/Feedback.hpp"
#include "shell/shop/RechargeTexts.hpp"
#include "shell/shop/StoreReceipt.hpp"

namespace shell::shop {
namespace {

using platform::engine::Handle;
using platform::services::PurchaseProcessingResult;
using RozIz::client::CPlayer;

} // namespace

void IapPurchase::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<IapPurchase>("IapPurchase");
}

platform::services::Store* IapPurchase::store() const {
    // Looked up on each use and null without a screen context, so callers test the result.
    const auto* context = shell::context::ScreenContext::Of(engine());
    return context != nullptr ? &context->services().store : nullptr;
}

void IapPurchase::SetCatalogue(std::vector<IAPItem> items) {
    // A later catalogue still replaces the list, but once initialisation has started Update no
    // longer passes it to the store.
    listIapItem = std::move(items);
    catalogueReady_ = true;
}

// Runs each frame as a small sequence: ask for the catalogue once signed in and connected, wait
// for the reply to set catalogueReady_, initialise on the next frame, then return at the first
// test from there on.
void IapPurchase::Update() {
    if (initializeStarted_) {
        return;
    }
    if (catalogueReady_) {
        InitializePurchasing();
        return;
    }
    // The first sign-in of the run: the store's pending purchases are to be offered again.
    if (catalogueAsked_ || !CPlayer::isLogin()) {
        return;
    }
    if (const RozIz::Libs::RozIzClient* server = Feedback::Server(); server != nullptr && server->Connected()) {
        // Set only when a connected client is there, so frames without a connection try again, and
        // set before the request, so the frames until the reply do not send it twice.
        catalogueAsked_ = true;
        RequestCatalogue();
    }
}

void IapPurchase::RequestCatalogue() {
    // The client is used without a test because Update, the only caller, has just checked it.
    Feedback::Server()->getIapItems(
        CPlayer::GetAppId(), CPlayer::VERSION_CODE, [self = Handle<IapPurchase>(*this)](const Kestrum::NodeRef& reply) {
            // The reply may come after this component is gone; the handle then gives null and the
            // reply is ignored.
            IapPurchase* live = self.Get();
            // The store page's own catalogue may have come first.
            if (live != nullptr && !live->catalogueReady_ && reply["ok"].To<bool>()) {
                live->SetCatalogue(IapCatalogue::ItemsOf(IapCatalogue::Read(reply)));
            }
        });
}

void IapPurchase::InitializePurchasing() {
    // The method is public, so it guards itself and does not rely on the test in Update.
    if (initialized_ || initializeStarted_) {
        return;
    }
    // Set before the store is looked up, so without a store service the attempt is made once and
    // not on every frame.
    initializeStarted_ = true;
    platform::services::Store* phoneStore = store();
    if (phoneStore == nullptr) {
        platform::log::Debug("IapPurchase: no store service");
        return;
    }
    // OnInitialized or OnInitializeFailed takes the panel down again.
    Feedback::ShowLoading();
    std::vector<std::string> ids;
    ids.reserve(listIapItem.size());
    for (const IAPItem& item : listIapItem) {
        ids.push_back(item.GetProductId());
    }
    phoneStore->Initialize(ids, Shared<platform::services::StoreListener>());
}

void IapPurchase::OnInitialized() {
    platform::log::Debug("OnInitialized: PASS");
    initialized_ = true;
    Feedback::HideLoading();
}

void IapPurchase::OnInitializeFailed(platform::services::InitializationFailureReason reason) {
    platform::log::Debug("OnInitializeFailed InitializationFailureReason:" + std::string(Name(reason)));
    // Keeping the reason is what makes StoreUnavailable return true.
    initializeFailure_ = reason;
    Feedback::HideLoading();
}

void IapPurchase::BuyConsumable(const std::string& id) {
    Feedback::ShowLoading();
    // Only compared in ProcessPurchase to word the log; the purchase itself uses the id passed on
    // below.
    productId = id;
    BuyProductID(id);
}

// Each early return hides the loading panel that BuyConsumable put up. Once the purchase is
// started the panel stays, since the outcome arrives later through the listener methods.
void IapPurchase::BuyProductID(const std::string& id) {
    platform::services::Store* phoneStore = store();
    if (!initialized_ || phoneStore == nullptr) {
        platform::log::Debug("BuyProductID FAIL. Not initialized.");
        Feedback::HideLoading();
        return;
    }
    const auto product = phoneStore->Product(id);
    if (!product || !product->availableToPurchase) {
        platform::log::Debug(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        Feedback::HideLoading();
        return;
    }
    platform::log::Debug("Purchasing product asychronously: '" + product->definitionId + "'");
    phoneStore->InitiatePurchase(product->definitionId);
}

// Returns Pending on both paths. Reporting the purchase as complete here would let the store
// finish it before the server had credited the coins; that step belongs to OnVerified.
PurchaseProcessingResult IapPurchase::ProcessPurchase(const platform::services::StoreProduct& product) {
    if (product.definitionId == productId) {
        platform::log::Debug("ProcessPurchase: PASS. Product: '" + product.definitionId + "'");
    } else {
        platform::log::Debug("ProcessPurchase: Product: '" + product.definitionId +
                             "' is not the one being bought; its receipt is sent all the same");
    }
    const auto receipt = StoreReceipt::Read(product.receipt);
    if (!receipt) {
        platform::log::Debug("ProcessPurchase: FAIL. The receipt of '" + product.definitionId +
                             "' does not read; the purchase stays pending");
        return PurchaseProcessingResult::Pending;
    }
    Verify(product.definitionId, *receipt, product.receipt);
    return PurchaseProcessingResult::Pending;
}

void IapPurchase::Verify(const std::string& purchased, const StoreReceipt& receipt, const std::string& receiptText) {
    // Receipts also arrive with no BuyConsumable before them, such as pending purchases offered
    // again after a start, so the panel is asked for here too.
    Feedback::ShowLoading();
    RozIz::Libs::RozIzClient* server = Feedback::Server();
    if (server == nullptr) {
        return;
    }
    // The product id is captured by value, because the reply comes after this call has returned
    // and OnVerified needs the id to confirm the right purchase.
    server->iapGoogle(receipt.signedData, receipt.signature, CPlayer::GetAppId(), CPlayer::VERSION_CODE, receiptText,
                      [self = Handle<IapPurchase>(*this), purchased](const Kestrum::NodeRef& reply) {
                          if (IapPurchase* live = self.Get()) {
                              live->OnVerified(purchased, reply);
                          }
                      });
}

void IapPurchase::OnVerified(const std::string& purchased, const Kestrum::NodeRef& reply) {
    // Read whole first: a reply that does not read leaves the purchase pending.
    const bool ok = reply["ok"].To<bool>();
    // Only the members that belong to the outcome are read: a success needs no "err", and a
    // refusal needs neither "amount" nor "cash".
    const std::int32_t err = ok ? 0 : reply["err"].To<std::int32_t>();
    const std::int64_t amount = ok ? reply["amount"].To<std::int64_t>() : 0;
    const std::int64_t cash = ok ? reply["cash"].To<std::int64_t>() : 0;
    Feedback::HideLoading();
    // Credited now or before: the store may consume it.
    if (ok || err == AlreadyCredited) {
        if (platform::services::Store* phoneStore = store()) {
            phoneStore->ConfirmPendingPurchase(purchased);
        }
    }
    // An order credited before ends here too: with ok false and err 4 the purchase is confirmed
    // above, yet the player sees the failure alert and no cash update is broadcast.
    if (!ok) {
        Feedback::Alert(std::string(RechargeTexts::PurchaseVerifyFailed));
        return;
    }
    // The two numbers serve different ends: "cash" goes to the listeners of the cash update,
    // "amount" into the message to the player.
    shell::session::BroadcastReceiver::Broadcast(shell::session::BroadcastReceiver::ACTION_UPDATE_CASH, cash);
    // Reached only when ok is true, so refusals and orders credited before do not raise the count.
    ++CPlayer::totalIap;
    Feedback::Alert(RechargeTexts::PurchaseCredited(amount));
}

// Nothing is sent to the server or confirmed in the store here; the panel is hidden first, and
// then the player is told the reason by its name.
void IapPurchase::OnPurchaseFailed(const platform::services::StoreProduct& product,
                                   platform::services::PurchaseFailureReason reason) {
    platform::log::Debug("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                         "', PurchaseFailureReason: " + std::string(Name(reason)));
    Feedback::HideLoading();
    Feedback::Alert(RechargeTexts::PurchaseFailed(Name(reason)));
}

} // namespace shell::shop
