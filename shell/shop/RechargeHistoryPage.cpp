// RechargePopup: the history page ("chargingHistory", cached until a card is taken).
#include "shell/shop/RechargePopup.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/engine/Objects.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"
#include "shell/shop/Feedback.hpp"
#include "shell/shop/HistoryItem.hpp"
#include "shell/shop/RechargeHistory.hpp"
#include "shell/shop/WidgetCalls.hpp"

namespace shell::shop {

// The old rows go before the cache is looked at, because FillRechargeHistory only adds rows:
// whichever way the data comes, it must find the list empty.
void RechargePopup::ShowRechargeHistory() {
    if (!widgets::IsOn(toggleRechargeHistory)) {
        return;
    }
    ShowPage(historyRechargePanel);
    if (platform::engine::GameObject* rows = historyRechargeParent.Get()) {
        // The loop ends only because childCount falls with each Destroy; if removal were put off
        // to a later moment, it would never finish.
        while (rows->childCount() > 0) {
            platform::engine::Destroy(*rows->GetChild(0));
        }
    }
    // A cached reply serves only the account it was fetched for; another player's id leads to a
    // new request.
    if (!cacheRechargeHistory.IsAbsent() && cacheRechargeHistoryOwner_ == RozIz::client::CPlayer::id) {
        FillRechargeHistory(cacheRechargeHistory);
        return;
    }
    Feedback::ShowLoading();
    if (RozIz::Libs::RozIzClient* server = Feedback::Server()) {
        // The owner is captured when the request is sent, so a reply that arrives after a change
        // of account is still filed under the account that asked.
        server->ChargingHistory([self = Self(), owner = RozIz::client::CPlayer::id](const Kestrum::NodeRef& reply) {
            if (RechargePopup* live = self.Get()) {
                live->FillRechargeHistory(reply);
                live->cacheRechargeHistory = reply;
                live->cacheRechargeHistoryOwner_ = owner;
            }
        });
    }
}

// Serves both fresh and cached replies. The loading sign comes down first, so none of the early
// returns can leave it up. Here a missing or unreadable "ok" counts as a refusal and the list
// stays empty.
void RechargePopup::FillRechargeHistory(const Kestrum::NodeRef& data) {
    Feedback::HideLoading();
    const HistoryItem* prefab = historyItemPrefab.Get();
    platform::engine::GameObject* rows = historyRechargeParent.Get();
    if (!data["ok"].TryTo<bool>().value_or(false) || prefab == nullptr || rows == nullptr) {
        return;
    }
    const std::vector<RechargeHistory> records = RechargeHistory::FromReply(data);
    for (std::size_t k = 0; k < records.size(); ++k) {
        const RechargeHistory& record = records[k];
        platform::engine::GameObject& row = platform::engine::Instantiate(prefab->gameObject(), *rows);
        row.SetActive(true);
        if (HistoryItem* item = row.Get<HistoryItem>()) {
            // The row index starts at 0 for the newest record, following the sorted order.
            item->SetInfo(static_cast<int>(k), record.GetTime(), record.GetType(),
                          RozIz::client::StringUtil::FormatNumber(record.GetPrize()), record.GetStatus(), false, "",
                          "");
        }
    }
}

} // namespace shell::shop
