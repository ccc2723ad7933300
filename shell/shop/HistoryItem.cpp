/*
 * Fills one row of the recharge history and answers taps on it. SetInfo both writes the labels and
 * keeps the texts, so that OnPointerClick can build the details later without the source data.
 */
#include "shell/shop/HistoryItem.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/shop/Feedback.hpp"
#include "shell/shop/RechargeTexts.hpp"
#include "shell/shop/SpriteList.hpp"

namespace shell::shop {
namespace {

void SetLabel(const platform::engine::Handle<platform::ui::Text>& label, const std::string& text) {
    if (platform::ui::Text* live = label.Get()) {
        live->SetText(text);
    }
}

} // namespace

void HistoryItem::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<HistoryItem>("HistoryItem")
        .Custom("bgSprite", [](HistoryItem& row,
                               platform::ui::FieldReader& reader) { return ReadSpriteList(reader, row.bgSprite); })
        .Part("text2", &HistoryItem::text2)
        .Part("text3", &HistoryItem::text3)
        .Part("text4", &HistoryItem::text4)
        .Part("text5", &HistoryItem::text5)
        .Part(".", &HistoryItem::bg);
}

void HistoryItem::SetInfo(int stt, const std::string& t2, const std::string& t3, const std::string& t4,
                          const std::string& t5, bool click, const std::string& cardSeri, const std::string& number) {
    if (platform::ui::Image* background = bg.Get()) {
        // Only the lowest bit of stt counts: row 4 gives 0 and row 5 gives 1, so neighbouring rows
        // differ and the index cannot leave the array.
        background->SetSprite(bgSprite[static_cast<std::size_t>(stt & 1)]);
    }
    SetLabel(text2, t2);
    SetLabel(text3, t3);
    SetLabel(text4, t4);
    SetLabel(text5, t5);
    // The copies hold exactly what the first three labels show. The status in t5 is not kept,
    // because the details text does not use it.
    time = t2;
    telco = t3;
    amount = t4;
    seri = cardSeri;
    cardNumber = number;
    allowClick = click;
}

void HistoryItem::OnPointerClick(const platform::ui::PointerEventData& /*data*/) {
    // The flag starts as false, so a row ignores taps until SetInfo allows them, and refilling a
    // row replaces the earlier permission.
    if (allowClick) {
        Feedback::Alert(RechargeTexts::HistoryDetail(time, telco, amount, seri, cardNumber));
    }
}

} // namespace shell::shop
