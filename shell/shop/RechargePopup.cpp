// RechargePopup: its parts, opening and closing, the tabs and the gift-code page.
#include "shell/shop/RechargePopup.hpp"

#include "messaging/LobbyConfig.hpp"
#include "messaging/RozIzClient.hpp"
#include "messaging/upward/GamePlayController.hpp"
#include "messaging/upward/Instance.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/shop/Feedback.hpp"
#include "shell/shop/HistoryItem.hpp"
#include "shell/shop/IapPurchase.hpp"
#include "shell/shop/RechargeTexts.hpp"
#include "shell/shop/WidgetCalls.hpp"

namespace shell::shop {
namespace {

using platform::engine::GameObject;
using platform::engine::Handle;
using RozIz::client::CPlayer;
using RozIz::WebService::LobbyConfig;

} // namespace

// Each path ties a node below the popup's panel to a member, so a node moved or renamed in the
// scene has to be changed here as well. The method names are what the scene's bindings refer to,
// and their spelling must match there too.
void RechargePopup::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<RechargePopup>("RechargePopup")
        .Part("window/tabs/toggleGift", &RechargePopup::toggleGift)
        .Part("window/tabs/toggleSc", &RechargePopup::toggleSc)
        .Part("window/tabs/toggleIap", &RechargePopup::toggleIap)
        .Part("window/tabs/toggleRechargeHistory", &RechargePopup::toggleRechargeHistory)
        .Part("window/giftPanel", &RechargePopup::giftPanel)
        .Part("window/scPanel", &RechargePopup::scPanel)
        .Part("window/iapPanel", &RechargePopup::iapPanel)
        .Part("window/historyRechargePanel", &RechargePopup::historyRechargePanel)
        .Part("window/scPanel/telcos/toggleVTT", &RechargePopup::toggleVTT)
        .Part("window/scPanel/telcos/toggleVNP", &RechargePopup::toggleVNP)
        .Part("window/scPanel/telcos/toggleVMS", &RechargePopup::toggleVMS)
        .Part("window/scPanel/dropDownRecharge", &RechargePopup::dropDownRecharge)
        .Part("window/scPanel/pinInput", &RechargePopup::pinInput)
        .Part("window/scPanel/seriInput", &RechargePopup::seriInput)
        .Part("window/scPanel/rates/rechargeDenominationText", &RechargePopup::rechargeDenominationText)
        .Part("window/giftPanel/giftInput", &RechargePopup::giftInput)
        .Part("window/historyRechargePanel/historyItemPrefab", &RechargePopup::historyItemPrefab)
        .Part("window/historyRechargePanel/list/Viewport/Content", &RechargePopup::historyRechargeParent)
        .Part("window/iapPanel/iapParent", &RechargePopup::iapParent)
        .Part("window/iapPanel/storeNotice", &RechargePopup::storeNotice)
        .Method("ShowRecharge", &RechargePopup::ShowRecharge)
        .Method("HideRecharge", &RechargePopup::HideRecharge)
        .Method("ShowGift", &RechargePopup::ShowGift)
        .Method("ShowSc", &RechargePopup::ShowSc)
        .Method("ShowIap", &RechargePopup::ShowIap)
        .Method("ShowRechargeHistory", &RechargePopup::ShowRechargeHistory)
        .Method("ChangeCardType", &RechargePopup::ChangeCardType)
        .Method("UpdateDemomination", &RechargePopup::UpdateDemomination)
        .Method("RechargeSc", &RechargePopup::RechargeSc)
        .Method("RechargeGiftcode", &RechargePopup::RechargeGiftcode);
}

// Without an IapPurchase above the panel the handle stays empty: Update then keeps the store
// notice hidden, and OnCatalogue passes the catalogue to nobody.
void RechargePopup::OnAwake() {
    if (IapPurchase* purchases = gameObject().InParent<IapPurchase>(true)) {
        iapPurchase = Handle<IapPurchase>(*purchases);
    }
}

// The notice is set again at each update, so it follows the store's state without having to be
// told of a change.
void RechargePopup::Update() {
    const IapPurchase* purchases = iapPurchase.Get();
    widgets::SetActive(storeNotice, purchases != nullptr && purchases->StoreUnavailable());
}

// Opening, closing and hiding all go through here, so whichever comes first makes the window. It
// is kept from then on, and later calls get the same one.
shell::popups::PopupWindow& RechargePopup::Window() {
    // Made at first use: the panel is asleep until then, and its window's scale is the resting one.
    if (!window_) {
        window_.emplace(gameObject());
    }
    return *window_;
}

// Opening by this route passes false, so the scratch-card tab is preferred to the gift tab when
// top-ups are on.
void RechargePopup::Show(bool active) {
    if (active) {
        ShowRecharge(false);
    } else {
        HideRecharge();
    }
}

void RechargePopup::HideAtOnce() { Window().HideAtOnce(); }

void RechargePopup::ShowRecharge(bool activeGiftCode) {
    // Opening wakes the panel, which binds the parts used below.
    Window().Open();
    // ShowGift and ShowSc act only if their toggle is already on. These direct calls therefore
    // refresh the page of a tab left on from the last opening, which switching it on again might
    // not do.
    if (LobbyConfig::ActiveGiftCode) {
        ShowGift();
    }
    widgets::ShowToggle(toggleGift, LobbyConfig::ActiveGiftCode);
    if (LobbyConfig::ActiveCashIn) {
        ShowSc();
    }
    widgets::ShowToggle(toggleSc, LobbyConfig::ActiveCashIn);
    // activeGiftCode is a wish, not a guarantee: if gift codes are off, the choice falls through
    // to the scratch-card tab and then to the store. With top-ups off as well and shouldShowIap
    // false, no tab is switched on.
    if (activeGiftCode && LobbyConfig::ActiveGiftCode) {
        widgets::SwitchOn(toggleGift);
    } else if (LobbyConfig::ActiveCashIn) {
        widgets::SwitchOn(toggleSc);
    } else if (shouldShowIap) {
        widgets::SwitchOn(toggleIap);
    }
}

void RechargePopup::HideRecharge() { Window().Close(); }

// Pages are told apart by the address of the handle, not by the object it refers to. The argument
// must therefore be one of the four members itself; a copy of a handle would match none of them
// and hide every page.
void RechargePopup::ShowPage(const Handle<GameObject>& page) {
    for (const Handle<GameObject>* each : {&giftPanel, &scPanel, &iapPanel, &historyRechargePanel}) {
        widgets::SetActive(*each, each == &page);
    }
}

void RechargePopup::ShowGift() {
    if (widgets::IsOn(toggleGift)) {
        ShowPage(giftPanel);
    }
}

// An empty code is refused on the spot, before the loading sign and the request. Otherwise the
// text is sent exactly as typed, and OnGiftCodeReply finishes the work.
void RechargePopup::RechargeGiftcode() {
    platform::ui::InputField* input = giftInput.Get();
    if (input == nullptr) {
        return;
    }
    if (input->text().empty()) {
        Feedback::Alert(std::string(RechargeTexts::GiftCodeMissing));
        return;
    }
    Feedback::ShowLoading();
    if (RozIz::Libs::RozIzClient* server = Feedback::Server()) {
        server->GiftCode(input->text(), [self = Self()](const Kestrum::NodeRef& reply) {
            if (RechargePopup* live = self.Get()) {
                live->OnGiftCodeReply(reply);
            }
        });
    }
}

// Ends a gift-code request: takes down the loading sign, tells the player the result and, on
// success, spreads the new balance to those who show it.
void RechargePopup::OnGiftCodeReply(const Kestrum::NodeRef& reply) {
    // Read whole before anything changes: a reply that does not read changes nothing.
    const bool ok = reply["ok"].To<bool>();
    // Each field is read only for the outcome it belongs to, so a refusal needs no "amount" or
    // "cash" and a success needs no "err".
    const std::int32_t err = ok ? 0 : reply["err"].To<std::int32_t>();
    const std::int64_t amount = ok ? reply["amount"].To<std::int64_t>() : 0;
    const std::int64_t cash = ok ? reply["cash"].To<std::int64_t>() : 0;
    Feedback::HideLoading();
    // The field is emptied on refusal as well as on success, so the next attempt starts with a new
    // entry.
    if (platform::ui::InputField* input = giftInput.Get()) {
        input->SetText("");
    }
    if (!ok) {
        Feedback::Alert(std::string(RechargeTexts::GiftCodeRefused(err)));
        return;
    }
    // "amount" is what the code added and "cash" is the whole balance after it. With 5000 before
    // and a code worth 2000, the alert says 2000 and the balance is set to 7000; adding the amount
    // here too would count it twice.
    Feedback::Alert(RechargeTexts::GiftCodeCredited(amount));
    CPlayer::balance = cash;
    // The lobby shows the balance it is told (its SetMoney) while it exists.
    shell::session::BroadcastReceiver::Broadcast(shell::session::BroadcastReceiver::ACTION_UPDATE_CASH, cash);
    // The player's seat at a table shows a balance of its own, so it is told separately; when
    // there is no table, this step is skipped.
    if (const auto table = messaging::upward::Instance<messaging::upward::GamePlayController>::Get()) {
        table->ChangeBalance(CPlayer::posIndex, cash);
    }
}

} // namespace shell::shop
