// ExchangePopup: its parts, opening and closing, the telcos, the offers and "cashOut".
#include "shell/shop/ExchangePopup.hpp"

#include "messaging/LobbyConfig.hpp"
#include "messaging/RozIzClient.hpp"
#include "messaging/upward/GM.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/shop/ButtonExchange.hpp"
#include "shell/shop/ExchangeTexts.hpp"
#include "shell/shop/Feedback.hpp"
#include "shell/shop/HistoryExchange.hpp"
#include "shell/shop/SpriteList.hpp"
#include "shell/shop/WidgetCalls.hpp"

#include <algorithm>

namespace shell::shop {
namespace {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::ui::Toggle;
using RozIz::client::CPlayer;
using shell::session::BroadcastReceiver;

// Later ones win in the toggle group: the first switched on of Viettel, Vinaphone, Mobifone.
constexpr std::array<CardType, 3> OpeningOrder{CardType::Mobifone, CardType::Vinaphone, CardType::Viettel};

} // namespace

void ExchangePopup::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<ExchangePopup>("ExchangePopup")
        .Custom("telCoSprite", [](ExchangePopup& popup,
                                  platform::ui::FieldReader& reader) { return ReadSpriteList(reader, popup.telCoSprite); })
        .Part("window/tabs/toggleShop", &ExchangePopup::toggleShop)
        .Part("window/tabs/toggleExchangeHistory", &ExchangePopup::toggleExchangeHistory)
        .Part("window/shopPanel", &ExchangePopup::shopPanel)
        .Part("window/historyExchangePanel", &ExchangePopup::historyExchangePanel)
        .Part("window/shopPanel/telcos/toggleExchangeVTT", &ExchangePopup::toggleExchangeVTT)
        .Part("window/shopPanel/telcos/toggleExchangeVNP", &ExchangePopup::toggleExchangeVNP)
        .Part("window/shopPanel/telcos/toggleExchangeVMS", &ExchangePopup::toggleExchangeVMS)
        .Part("window/shopPanel/exchangeButtonParent", &ExchangePopup::exchangeButtonParent)
        .Part("window/historyExchangePanel/exchangeHistoryPrefab", &ExchangePopup::exchangeHistoryPrefab)
        .Part("window/historyExchangePanel/list/Viewport/Content", &ExchangePopup::historyExchangeParent)
        .Method("ShowExchange", &ExchangePopup::ShowExchange)
        .Method("HideExchange", &ExchangePopup::HideExchange)
        .Method("ChangeExchangeCardType", &ExchangePopup::ChangeExchangeCardType)
        .Method("ShowShop", &ExchangePopup::ShowShop)
        .Method("ShowExchangeHistory", &ExchangePopup::ShowExchangeHistory)
        .Method("_ExchangeCard", &ExchangePopup::SendExchangeCard);
}

void ExchangePopup::OnAwake() {
    if (shell::popups::UIController* popups = shell::popups::UIController::instance.Get()) {
        popups->onConfirmExchange.AddListener([self = Self()] {
            if (ExchangePopup* live = self.Get()) {
                live->SendExchangeCard();
            }
        });
    }
}

shell::popups::PopupWindow& ExchangePopup::Window() {
    // Made at first use: the panel is asleep until then, and its window's scale is the resting one.
    if (!window_) {
        window_.emplace(gameObject());
    }
    return *window_;
}

void ExchangePopup::Show(bool active) {
    if (active) {
        ShowExchange();
    } else {
        HideExchange();
    }
}

void ExchangePopup::HideAtOnce() { Window().HideAtOnce(); }

const Handle<Toggle>& ExchangePopup::TelcoToggle(CardType type) const {
    switch (type) {
    case CardType::Viettel:
        return toggleExchangeVTT;
    case CardType::Vinaphone:
        return toggleExchangeVNP;
    case CardType::Mobifone:
        break;
    }
    return toggleExchangeVMS;
}

void ExchangePopup::ShowExchange() {
    // Opening wakes the panel, which binds the parts used below.
    Window().Open();
    widgets::SwitchOn(toggleShop);
    for (const CardType type : OpeningOrder) {
        const bool on = CashOutOn(type);
        widgets::ShowToggle(TelcoToggle(type), on);
        if (on) {
            widgets::SwitchOn(TelcoToggle(type));
            ChangeExchangeCardType(static_cast<int>(type));
        }
    }
}

void ExchangePopup::HideExchange() { Window().Close(); }

void ExchangePopup::ChangeExchangeCardType(int id) {
    const auto type = CardTypeOf(id);
    if (type && widgets::IsOn(TelcoToggle(*type))) {
        FillExchangeCardData(id, CardAmounts(CashOutCards(*type)));
    }
}

void ExchangePopup::FillExchangeCardData(int id, const std::vector<std::int64_t>& amounts) {
    GameObject* buttons = exchangeButtonParent.Get();
    const auto type = CardTypeOf(id);
    if (buttons == nullptr || !type) {
        return;
    }
    for (int i = 0; i < buttons->childCount(); ++i) {
        buttons->GetChild(i)->SetActive(false);
    }
    // The scene's buttons bound the offers shown.
    const std::size_t shown = std::min(amounts.size(), static_cast<std::size_t>(buttons->childCount()));
    for (std::size_t i = 0; i < shown; ++i) {
        GameObject* child = buttons->GetChild(static_cast<int>(i));
        child->SetActive(true);
        if (ButtonExchange* offer = child->Get<ButtonExchange>()) {
            offer->SetInfor(amounts[i], ScaledAmount(RozIz::WebService::LobbyConfig::CashOutRate, amounts[i]),
                            telCoSprite[static_cast<std::size_t>(id)]);
        }
    }
}

void ExchangePopup::ExchangeCard(std::int64_t vnd, std::int64_t gold) {
    const auto chosen = std::find_if(CardTypes.begin(), CardTypes.end(),
                                     [this](CardType type) { return widgets::IsOn(TelcoToggle(type)); });
    if (chosen != CardTypes.end()) {
        telcoSelected = std::string(TelcoText(*chosen));
    }
    cashExchangeSelected = gold;
    if (CPlayer::balance < gold) {
        Feedback::Toast(std::string(ExchangeTexts::BalanceTooLow));
        return;
    }
    Feedback::Confirm(messaging::upward::GM::CONFIRM_EXCHANGE, ExchangeTexts::Confirm(gold, telcoSelected, vnd));
}

void ExchangePopup::SendExchangeCard() {
    Feedback::ShowLoading();
    Feedback::HideConfirm();
    RozIz::Libs::RozIzClient* server = Feedback::Server();
    if (server == nullptr) {
        return;
    }
    server->CashOut(telcoSelected, cashExchangeSelected,
                    [self = Self(), price = cashExchangeSelected](const Kestrum::NodeRef& reply) {
                        if (ExchangePopup* live = self.Get()) {
                            live->OnExchangeReply(price, reply);
                        }
                    });
}

void ExchangePopup::OnExchangeReply(std::int64_t price, const Kestrum::NodeRef& reply) {
    const bool ok = reply["ok"].To<bool>();
    const auto refusal = ok ? std::nullopt : ExchangeTexts::Refused(reply);
    Feedback::HideLoading();
    if (!ok) {
        if (refusal) {
            Feedback::Alert(*refusal);
        }
        return;
    }
    // The card is listed in the history, which is fetched again.
    CPlayer::balance -= price;
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH, CPlayer::balance);
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH_TX, CPlayer::balance);
    cacheExchangeHistory = Kestrum::NodeRef();
}

} // namespace shell::shop
