// ExchangePopup: the pages, the history ("cashOutHistory") and cancelling ("cancelCashOut").
#include "shell/shop/ExchangePopup.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Objects.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/shop/ExchangeHistoryEntry.hpp"
#include "shell/shop/ExchangeTexts.hpp"
#include "shell/shop/Feedback.hpp"
#include "shell/shop/HistoryExchange.hpp"
#include "shell/shop/WidgetCalls.hpp"

namespace shell::shop {
namespace {

using RozIz::client::CPlayer;
using shell::session::BroadcastReceiver;

} // namespace

void ExchangePopup::ShowShop() {
    if (widgets::IsOn(toggleShop)) {
        widgets::SetActive(shopPanel, true);
        widgets::SetActive(historyExchangePanel, false);
    }
}

// Bound to the history toggle's every change, on or off: the offers toggle's own change,
// which follows an off, shows the offers again.
void ExchangePopup::ShowExchangeHistory() {
    if (!toggleExchangeHistory) {
        return;
    }
    widgets::SetActive(shopPanel, false);
    widgets::SetActive(historyExchangePanel, true);
    if (platform::engine::GameObject* rows = historyExchangeParent.Get()) {
        while (rows->childCount() > 0) {
            platform::engine::Destroy(*rows->GetChild(0));
        }
    }
    const auto now = engine().time().wallClock();
    if (!cacheExchangeHistory.IsAbsent() && cacheExchangeHistoryOwner_ == CPlayer::id &&
        now - timeExchangeHistoryClick <= HistoryCacheTime) {
        FillExchangeHistory(cacheExchangeHistory);
        return;
    }
    Feedback::ShowLoading();
    if (RozIz::Libs::RozIzClient* server = Feedback::Server()) {
        server->CashOutHistory([self = Self(), owner = CPlayer::id](const Kestrum::NodeRef& reply) {
            if (ExchangePopup* live = self.Get()) {
                live->FillExchangeHistory(reply);
                live->cacheExchangeHistory = reply;
                live->cacheExchangeHistoryOwner_ = owner;
                live->timeExchangeHistoryClick = live->engine().time().wallClock();
            }
        });
    }
}

void ExchangePopup::FillExchangeHistory(const Kestrum::NodeRef& data) {
    Feedback::HideLoading();
    const HistoryExchange* prefab = exchangeHistoryPrefab.Get();
    platform::engine::GameObject* rows = historyExchangeParent.Get();
    if (!data["ok"].TryTo<bool>().value_or(false) || prefab == nullptr || rows == nullptr) {
        return;
    }
    const std::vector<ExchangeHistoryEntry> entries = ExchangeHistoryEntry::FromReply(data);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        platform::engine::GameObject& row = platform::engine::Instantiate(prefab->gameObject(), *rows);
        row.SetActive(true);
        if (HistoryExchange* item = row.Get<HistoryExchange>()) {
            item->SetInfor(static_cast<int>(i), entries[i]);
        }
    }
}

void ExchangePopup::CancelCashOut(std::int64_t transId, std::int64_t price) {
    Feedback::ShowLoading();
    if (RozIz::Libs::RozIzClient* server = Feedback::Server()) {
        server->CancelCashOut(transId, price, [self = Self(), price](const Kestrum::NodeRef& reply) {
            if (ExchangePopup* live = self.Get()) {
                live->OnCancelReply(price, reply);
            }
        });
    }
}

void ExchangePopup::OnCancelReply(std::int64_t price, const Kestrum::NodeRef& reply) {
    const bool ok = reply["ok"].To<bool>();
    const std::int64_t cash = ok ? reply["cash"].To<std::int64_t>() : 0;
    Feedback::HideLoading();
    if (!ok) {
        return;
    }
    Feedback::Alert(ExchangeTexts::Cancelled(price));
    CPlayer::balance = cash;
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH, cash);
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH_TX, cash);
}

} // namespace shell::shop
