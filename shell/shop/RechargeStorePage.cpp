// RechargePopup: the store page and its catalogue ("getIapItem"); IapPurchase buys.
#include "shell/shop/RechargePopup.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/log/Log.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/shop/Feedback.hpp"
#include "shell/shop/IapCatalogue.hpp"
#include "shell/shop/IapItem.hpp"
#include "shell/shop/IapPurchase.hpp"
#include "shell/shop/RechargeTexts.hpp"
#include "shell/shop/WidgetCalls.hpp"

#include <algorithm>

namespace shell::shop {

// Unlike the card, gift and history requests, this one puts up no loading sign, so OnCatalogue has
// none to take down.
void RechargePopup::ShowIap() {
    if (!widgets::IsOn(toggleIap)) {
        return;
    }
    ShowPage(iapPanel);
    // Asked every time the tab is switched on: the catalogue is not cached.
    if (RozIz::Libs::RozIzClient* server = Feedback::Server()) {
        using RozIz::client::CPlayer;
        server->getIapItems(CPlayer::GetAppId(), CPlayer::VERSION_CODE, [self = Self()](const Kestrum::NodeRef& reply) {
            if (RechargePopup* live = self.Get()) {
                live->OnCatalogue(reply);
            }
        });
    }
}

// On a refusal the player is alerted and both the rows and the catalogue held by IapPurchase stay
// as they were.
void RechargePopup::OnCatalogue(const Kestrum::NodeRef& reply) {
    platform::log::Debug("iap: " + reply.ToString());
    if (!reply["ok"].To<bool>()) {
        Feedback::Alert(std::string(RechargeTexts::CatalogueFailed));
        return;
    }
    const std::vector<IapOffer> offers = IapCatalogue::Read(reply);
    if (platform::engine::GameObject* rows = iapParent.Get()) {
        // Rows past the catalogue keep whatever they showed.
        const std::size_t shown = std::min(offers.size(), static_cast<std::size_t>(rows->childCount()));
        // Rows are the children already in the scene; none are created. With 8 offers and 6 rows
        // the first 6 offers are shown, and with 3 offers only the first 3 rows are written.
        for (std::size_t i = 0; i < shown; ++i) {
            platform::engine::GameObject* row = rows->GetChild(static_cast<int>(i));
            row->SetActive(true);
            if (IapItem* item = row->Get<IapItem>()) {
                item->SetInfo(offers[i].cash, offers[i].price, offers[i].productId);
            }
        }
    }
    // The purchase side gets all the offers, including those without a row, and gets them even if
    // the row parent is gone.
    if (IapPurchase* purchases = iapPurchase.Get()) {
        purchases->SetCatalogue(IapCatalogue::ItemsOf(offers));
    }
}

} // namespace shell::shop
