#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"
#include "shell/popups/Popup.hpp"
#include "shell/popups/PopupWindow.hpp"
#include "shell/shop/CardType.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform::ui {
class ComponentRegistry;
class Dropdown;
class InputField;
class Text;
class Toggle;
} // namespace platform::ui

namespace shell::shop {

class HistoryItem;
class IapPurchase;

// The recharge popup: top-ups with a telco's scratch card ("cardIn"), a gift code
// ("giftCode") or a store purchase (the store page and its catalogue, "getIapItem"; the
// purchases are IapPurchase's), and the history of all three ("chargingHistory"). What shows
// follows the service switches (LobbyConfig): the gift-code and scratch-card tabs, the
// telcos, their amounts and bonus rates.
//
// On the popup's panel ("rechargePanel", its first child the window) below the shop's root,
// which hands it to the popup owner's registry: UIController::ShowAuthen opens it
// (Show(true) is ShowRecharge(false)). It lives as long as the shop, that is the whole run;
// its parts are bound when the panel first opens. Replies reach it on the main thread; one
// that arrives after it is gone is dropped. The card number and serial are sent, never logged.
class RechargePopup final : public platform::ui::Controller, public shell::popups::Popup {
public:
    // Registers "RechargePopup": its parts and the operations the scene binds.
    static void Register(platform::ui::ComponentRegistry& registry);

    // Telco text of the current card ("viettel", ...); empty before one is chosen.
    std::string telcoSelected;
    // The distinct top-up amounts of the three telcos, and the same ascending.
    std::set<std::int64_t> hash;
    std::vector<std::int64_t> hashSorted;
    // The store tab is the fallback tab.
    bool shouldShowIap = true;
    // The last "chargingHistory" reply; absent: none, fetched at the next showing.
    Kestrum::NodeRef cacheRechargeHistory;

    void Show(bool active) override;
    void HideAtOnce() override;

    // Opens on the gift tab (activeGiftCode, when gift codes are on), else the scratch-card
    // tab (when top-ups are on), else the store tab.
    void ShowRecharge(bool activeGiftCode);
    void HideRecharge();
    // The tab pages; each acts only while its tab toggle is on.
    void ShowGift();
    void ShowSc();
    void ShowIap();
    void ShowRechargeHistory();
    // Selects a telco by its number (0 Viettel, 1 Vinaphone, 2 Mobifone; others do nothing).
    void ChangeCardType(int id);
    // Rewrites the amount table with that telco's bonus rates.
    void UpdateDemomination(int cardType);
    void RechargeSc();
    void RechargeGiftcode();
    // Fills the history list from a "chargingHistory" reply.
    void FillRechargeHistory(const Kestrum::NodeRef& data);

protected:
    void OnAwake() override;
    void Update() override;

private:
    // The popup's window; made on first use (the popup is shown before it has woken).
    shell::popups::PopupWindow& Window();
    void ShowPage(const platform::engine::Handle<platform::engine::GameObject>& page);
    [[nodiscard]] const platform::engine::Handle<platform::ui::Toggle>& TelcoToggle(CardType type) const;
    void AddOptionDropdown(const std::vector<std::int64_t>& amounts);
    void OnCardReply(const Kestrum::NodeRef& reply);
    void OnGiftCodeReply(const Kestrum::NodeRef& reply);
    void OnCatalogue(const Kestrum::NodeRef& reply);
    [[nodiscard]] platform::engine::Handle<RechargePopup> Self() { return platform::engine::Handle<RechargePopup>(*this); }

    platform::engine::Handle<platform::ui::Toggle> toggleGift;
    platform::engine::Handle<platform::ui::Toggle> toggleSc;
    platform::engine::Handle<platform::ui::Toggle> toggleIap;
    platform::engine::Handle<platform::ui::Toggle> toggleRechargeHistory;
    platform::engine::Handle<platform::engine::GameObject> giftPanel;
    platform::engine::Handle<platform::engine::GameObject> scPanel;
    platform::engine::Handle<platform::engine::GameObject> iapPanel;
    platform::engine::Handle<platform::engine::GameObject> historyRechargePanel;
    platform::engine::Handle<platform::ui::Toggle> toggleVTT;
    platform::engine::Handle<platform::ui::Toggle> toggleVNP;
    platform::engine::Handle<platform::ui::Toggle> toggleVMS;
    platform::engine::Handle<platform::ui::Dropdown> dropDownRecharge;
    platform::engine::Handle<platform::ui::InputField> pinInput;
    platform::engine::Handle<platform::ui::InputField> seriInput;
    platform::engine::Handle<platform::ui::InputField> giftInput;
    platform::engine::Handle<platform::ui::Text> rechargeDenominationText;
    platform::engine::Handle<HistoryItem> historyItemPrefab;
    platform::engine::Handle<platform::engine::GameObject> historyRechargeParent;
    platform::engine::Handle<platform::engine::GameObject> iapParent;
    // The store page's notice that the device has no phone store.
    platform::engine::Handle<platform::engine::GameObject> storeNotice;

    platform::engine::Handle<IapPurchase> iapPurchase;
    std::optional<shell::popups::PopupWindow> window_;
    // The account cacheRechargeHistory belongs to: the popup outlives a log-out.
    std::int64_t cacheRechargeHistoryOwner_ = 0;
};

} // namespace shell::shop
