/*
 * Fills one row of the exchange history and carries out its button. SetInfor writes the labels,
 * copies the card and transaction data into the row and picks the button's action from the entry's
 * status; ActionFunction later works from those copies alone, so the entry need not outlive
 * SetInfor. Viewing a card ends in an alert, while cancelling is handed to the ExchangePopup above
 * the row.
 */
#include "shell/shop/HistoryExchange.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/session/StringUtil.hpp"
#include "shell/shop/ExchangeHistoryEntry.hpp"
#include "shell/shop/ExchangePopup.hpp"
#include "shell/shop/ExchangeTexts.hpp"
#include "shell/shop/Feedback.hpp"
#include "shell/shop/SpriteList.hpp"

#include <algorithm>

namespace shell::shop {
namespace {

using RozIz::client::StringUtil;

// Telco texts are ASCII.
std::string Upper(std::string text) {
    // Changes only a to z, whatever the locale: "abc1" becomes "ABC1", and the bytes of accented
    // UTF-8 letters pass through untouched.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

void SetLabel(const platform::engine::Handle<platform::ui::Text>& label, std::string_view text) {
    if (platform::ui::Text* live = label.Get()) {
        live->SetText(text);
    }
}

} // namespace

void HistoryExchange::Register(platform::ui::ComponentRegistry& registry) {
    // The path "btn" is bound twice, once as the object to show or hide and once as the image
    // whose sprite changes with the action.
    registry.Register<HistoryExchange>("HistoryExchange")
        .Custom("btnSprite", [](HistoryExchange& row,
                                platform::ui::FieldReader& reader) { return ReadSpriteList(reader, row.btnSprite); })
        .Custom("bgSprite", [](HistoryExchange& row,
                               platform::ui::FieldReader& reader) { return ReadSpriteList(reader, row.bgSprite); })
        .Part("timeText", &HistoryExchange::timeText)
        .Part("telcoText", &HistoryExchange::telcoText)
        .Part("prizeText", &HistoryExchange::prizeText)
        .Part("statusText", &HistoryExchange::statusText)
        .Part("btn", &HistoryExchange::btn)
        .Part("btn", &HistoryExchange::btnImage)
        .Part("btn/label", &HistoryExchange::btnLabel)
        .Part(".", &HistoryExchange::bg)
        .Method("ActionFunction", &HistoryExchange::ActionFunction);
}

void HistoryExchange::SetInfor(int stt, const ExchangeHistoryEntry& entry) {
    if (platform::ui::Image* background = bg.Get()) {
        // The mask leaves 0 or 1 for every stt, so the index stays within the two sprites: rows 0
        // and 2 take the first, rows 1 and 3 the second.
        background->SetSprite(bgSprite[static_cast<std::size_t>(stt & 1)]);
    }
    // A time holding a capital M, as in AM or PM, is reformatted; any other is shown as it came.
    SetLabel(timeText, entry.time.find('M') != std::string::npos ? StringUtil::FormatDateTime(entry.time) : entry.time);
    SetLabel(telcoText, Upper(entry.telco));
    pin = entry.pin;
    seri = entry.seri;
    // Kept in its original case; ActionFunction applies Upper again when it shows the card.
    telco = entry.telco;
    prize = StringUtil::FormatNumber(entry.prize);
    price = entry.price;
    transId = entry.transId;
    SetLabel(prizeText, prize);
    SetLabel(statusText, ExchangeTexts::Status(entry.status));
    // Hidden first, so a row filled a second time does not keep its old button; statuses 2 and 3
    // then leave it hidden.
    if (platform::engine::GameObject* button = btn.Get()) {
        button->SetActive(false);
    }
    switch (entry.status) {
    case 1:
        ShowButton(ExchangeTexts::ViewLabel, 1, ActionType::ViewCard);
        break;
    case 2:
    case 3:
        break;
    // Status 0 and every unlisted one can be cancelled, matching the default text of
    // ExchangeTexts::Status.
    default:
        ShowButton(ExchangeTexts::CancelLabel, 0, ActionType::CancelExchange);
        break;
    }
}

// The sprite must be 0 or 1, the two entries of btnSprite; the callers pass 0 for cancel and 1 for
// view.
void HistoryExchange::ShowButton(std::string_view label, std::size_t sprite, ActionType action) {
    SetLabel(btnLabel, label);
    if (platform::ui::Image* image = btnImage.Get()) {
        image->SetSprite(btnSprite[sprite]);
    }
    if (platform::engine::GameObject* button = btn.Get()) {
        button->SetActive(true);
    }
    actionType = action;
}

void HistoryExchange::ActionFunction() {
    if (actionType == ActionType::ViewCard) {
        Feedback::Alert(ExchangeTexts::Card(Upper(telco), prize, seri, pin));
        // Returns before the button is hidden, so the card can be opened again.
        return;
    }
    if (ExchangePopup* popup = gameObject().InParent<ExchangePopup>()) {
        popup->CancelCashOut(transId, price);
    }
    // Hidden at once, without waiting for the server's answer, so a second tap cannot ask to
    // cancel the same transaction again.
    if (platform::engine::GameObject* button = btn.Get()) {
        button->SetActive(false);
    }
}

} // namespace shell::shop
