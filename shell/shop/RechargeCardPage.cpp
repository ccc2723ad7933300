// RechargePopup: the scratch-card page (telcos, amounts, the amount table, "cardIn").
#include "shell/shop/RechargePopup.hpp"

#include "messaging/LobbyConfig.hpp"
#include "messaging/RozIzClient.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"
#include "shell/shop/CardType.hpp"
#include "shell/shop/DenominationTable.hpp"
#include "shell/shop/Feedback.hpp"
#include "shell/shop/RechargeTexts.hpp"
#include "shell/shop/WidgetCalls.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace shell::shop {
namespace {

using platform::engine::Handle;
using platform::ui::Toggle;
using RozIz::client::CPlayer;

// The telcos in the order a card is chosen by default.
constexpr std::array<CardType, 3> DefaultOrder{CardType::Viettel, CardType::Vinaphone, CardType::Mobifone};
// The order the amounts of the table are gathered in.
constexpr std::array<CardType, 3> TableOrder{CardType::Viettel, CardType::Mobifone, CardType::Vinaphone};

} // namespace

// Mobifone leaves the switch and shares the return below it, so every path yields a toggle; a
// value outside the enum would get toggleVMS too.
const Handle<Toggle>& RechargePopup::TelcoToggle(CardType type) const {
    switch (type) {
    case CardType::Viettel:
        return toggleVTT;
    case CardType::Vinaphone:
        return toggleVNP;
    case CardType::Mobifone:
        break;
    }
    return toggleVMS;
}

// Runs both from the scene's binding and directly from ShowRecharge, hence the check that the tab
// is really on. Each showing reads the telco switches and amounts afresh, so a changed
// configuration takes effect without remaking the popup.
void RechargePopup::ShowSc() {
    if (!widgets::IsOn(toggleSc)) {
        return;
    }
    ShowPage(scPanel);
    for (const CardType type : CardTypes) {
        widgets::ShowToggle(TelcoToggle(type), TopUpOn(type));
    }
    // The set drops amounts that several telcos share and keeps the rest ascending: 10000 and
    // 20000 from one telco with 10000 and 50000 from another give 10000, 20000, 50000. This has to
    // be done before ChangeCardType below, whose table is built from hashSorted.
    hash.clear();
    for (const CardType type : TableOrder) {
        for (const std::int64_t amount : CardAmounts(TopUpCards(type))) {
            hash.insert(amount);
        }
    }
    hashSorted.assign(hash.begin(), hash.end());
    // The first telco in DefaultOrder that is on wins: with Viettel off and the other two on,
    // Vinaphone is chosen. With none on, the former telco text, options and table stay as they
    // were.
    const auto chosen = std::find_if(DefaultOrder.begin(), DefaultOrder.end(), TopUpOn);
    if (chosen == DefaultOrder.end()) {
        return;
    }
    // Called directly so that the options and table are filled even if switching the toggle on
    // changes nothing.
    ChangeCardType(static_cast<int>(*chosen));
    widgets::SwitchOn(TelcoToggle(*chosen));
}

// An unknown number returns before anything changes. The telco text and the dropdown options must
// change together, because RechargeSc turns the chosen option back into an amount by way of
// telcoSelected.
void RechargePopup::ChangeCardType(int id) {
    const auto type = CardTypeOf(id);
    if (!type) {
        return;
    }
    telcoSelected = std::string(TelcoText(*type));
    AddOptionDropdown(CardAmounts(TopUpCards(*type)));
    UpdateDemomination(id);
}

// Option i shows amounts[i], formatted; the order must stay the same, since RechargeSc reads the
// amount by the option's index and not from its text.
void RechargePopup::AddOptionDropdown(const std::vector<std::int64_t>& amounts) {
    platform::ui::Dropdown* dropdown = dropDownRecharge.Get();
    if (dropdown == nullptr) {
        return;
    }
    std::vector<std::string> texts;
    texts.reserve(amounts.size());
    for (const std::int64_t amount : amounts) {
        texts.push_back(RozIz::client::StringUtil::FormatNumber(amount));
    }
    // Without the clearing, the previous telco's options would stay in front and shift every
    // index.
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
}

void RechargePopup::UpdateDemomination(int cardType) {
    const auto type = CardTypeOf(cardType);
    platform::ui::Text* table = rechargeDenominationText.Get();
    if (!type || table == nullptr) {
        return;
    }
    // The rows are the amounts of all telcos together, while the rates are those of this telco
    // alone.
    table->SetText(DenominationTable::Text(hashSorted, TopUpBonusRates(*type), RozIz::WebService::LobbyConfig::CashInRate,
                                           CPlayer::MONEY));
}

void RechargePopup::RechargeSc() {
    const platform::ui::InputField* pin = pinInput.Get();
    const platform::ui::InputField* seri = seriInput.Get();
    const platform::ui::Dropdown* dropdown = dropDownRecharge.Get();
    if (pin == nullptr || seri == nullptr || dropdown == nullptr) {
        return;
    }
    // Both fields are checked before the loading sign goes up, so these early returns have nothing
    // to take down.
    if (pin->text().empty()) {
        Feedback::Alert(std::string(RechargeTexts::CardNumberMissing));
        return;
    }
    if (seri->text().empty()) {
        Feedback::Alert(std::string(RechargeTexts::SerialMissing));
        return;
    }
    Feedback::ShowLoading();
    std::int32_t cash = 0;
    if (const auto type = CardTypeOfTelco(telcoSelected)) {
        const std::vector<std::int64_t> amounts = CardAmounts(TopUpCards(*type));
        const int index = dropdown->value();
        // With amounts 10000, 20000, 50000 and index 1, cash becomes 20000. Index -1 or 3, an
        // unknown telco or an amount beyond 32 bits leaves it 0, and the request is still sent
        // with that 0.
        if (index >= 0 && static_cast<std::size_t>(index) < amounts.size() &&
            std::in_range<std::int32_t>(amounts[static_cast<std::size_t>(index)])) {
            cash = static_cast<std::int32_t>(amounts[static_cast<std::size_t>(index)]);
        }
    }
    if (RozIz::Libs::RozIzClient* server = Feedback::Server()) {
        // The callback holds a handle and not the bare pointer, as the popup may be gone by the
        // time the reply comes.
        server->CardIn(telcoSelected, seri->text(), pin->text(), cash, CPlayer::GetProvider(), CPlayer::GetPlatform(),
                       [self = Self()](const Kestrum::NodeRef& reply) {
                           if (RechargePopup* live = self.Get()) {
                               live->OnCardReply(reply);
                           }
                       });
    }
}

// The answer and any refusal text are read before the loading sign is taken down. A refusal leaves
// the cached history alone; an accepted card empties it, which makes ShowRechargeHistory ask the
// server again. The card number and serial stay in their fields in both cases.
void RechargePopup::OnCardReply(const Kestrum::NodeRef& reply) {
    const bool ok = reply["ok"].To<bool>();
    const std::string refusal = ok ? std::string() : RechargeTexts::CardRefused(reply);
    Feedback::HideLoading();
    if (!ok) {
        Feedback::Alert(refusal);
        return;
    }
    Feedback::Alert(std::string(RechargeTexts::CardTaken));
    // The card is pending or credited: the history changed.
    cacheRechargeHistory = Kestrum::NodeRef();
}

} // namespace shell::shop
