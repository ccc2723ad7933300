#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"
#include "shell/popups/Popup.hpp"
#include "shell/popups/PopupWindow.hpp"
#include "shell/shop/CardType.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform::ui {
class ComponentRegistry;
class Toggle;
} // namespace platform::ui

namespace shell::shop {

class HistoryExchange;

// The exchange popup: coins for a telco's scratch card. One offer button per card amount of
// the chosen telco with its price ("cashOut" after the confirm dialog), and the history of
// exchanges ("cashOutHistory") where a pending one can be cancelled ("cancelCashOut") and a
// given one shows its card. The telcos and their amounts follow the service switches
// (LobbyConfig).
//
// On the popup's panel ("exchangePanel") below the shop's root, which hands it to the popup
// owner's registry: UIController::ShowAuthen opens it (Show(true) is ShowExchange). The
// confirm dialog's exchange button reaches it through UIController::onConfirmExchange. Lives
// for the run; replies that arrive after it is gone are dropped. The cards' numbers are shown
// to their owner, never logged.
class ExchangePopup final : public platform::ui::Controller, public shell::popups::Popup {
public:
    // A history reply is used again for this long after it came.
    static constexpr std::chrono::seconds HistoryCacheTime{5};

    // Registers "ExchangePopup": its parts, "telCoSprite" (three sprite names, by telco
    // number) and the operations the scene binds.
    static void Register(platform::ui::ComponentRegistry& registry);

    // The offer buttons' backgrounds, by telco number.
    std::array<std::string, 3> telCoSprite;
    // The chosen offer: its telco and its price in coins.
    std::string telcoSelected;
    std::int64_t cashExchangeSelected = 0;
    // The last "cashOutHistory" reply (absent: none) and the wall-clock time it came.
    Kestrum::NodeRef cacheExchangeHistory;
    std::chrono::system_clock::time_point timeExchangeHistoryClick;

    void Show(bool active) override;
    void HideAtOnce() override;

    // Opens on the offers of the first telco switched on (Viettel, Vinaphone, Mobifone).
    void ShowExchange();
    void HideExchange();
    // Shows the telco's offers while its toggle is on.
    void ChangeExchangeCardType(int id);
    void FillExchangeCardData(int id, const std::vector<std::int64_t>& amounts);
    void ShowShop();
    void ShowExchangeHistory();
    void FillExchangeHistory(const Kestrum::NodeRef& data);
    // An offer tapped: a toast when the balance is short, else the confirm dialog.
    void ExchangeCard(std::int64_t vnd, std::int64_t gold);
    // The confirm dialog's exchange button: sends the chosen offer.
    void SendExchangeCard();
    void CancelCashOut(std::int64_t transId, std::int64_t price);

protected:
    void OnAwake() override;

private:
    shell::popups::PopupWindow& Window();
    [[nodiscard]] const platform::engine::Handle<platform::ui::Toggle>& TelcoToggle(CardType type) const;
    void OnExchangeReply(std::int64_t price, const Kestrum::NodeRef& reply);
    void OnCancelReply(std::int64_t price, const Kestrum::NodeRef& reply);
    [[nodiscard]] platform::engine::Handle<ExchangePopup> Self() { return platform::engine::Handle<ExchangePopup>(*this); }

    platform::engine::Handle<platform::ui::Toggle> toggleShop;
    platform::engine::Handle<platform::ui::Toggle> toggleExchangeHistory;
    platform::engine::Handle<platform::engine::GameObject> shopPanel;
    platform::engine::Handle<platform::engine::GameObject> historyExchangePanel;
    platform::engine::Handle<platform::ui::Toggle> toggleExchangeVTT;
    platform::engine::Handle<platform::ui::Toggle> toggleExchangeVNP;
    platform::engine::Handle<platform::ui::Toggle> toggleExchangeVMS;
    platform::engine::Handle<platform::engine::GameObject> exchangeButtonParent;
    platform::engine::Handle<HistoryExchange> exchangeHistoryPrefab;
    platform::engine::Handle<platform::engine::GameObject> historyExchangeParent;

    std::optional<shell::popups::PopupWindow> window_;
    // The account cacheExchangeHistory belongs to: the popup outlives a log-out.
    std::int64_t cacheExchangeHistoryOwner_ = 0;
};

} // namespace shell::shop
