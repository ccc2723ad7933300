#include "shell/shop/ButtonExchange.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/shop/ExchangePopup.hpp"
#include "shell/shop/ExchangeTexts.hpp"

namespace shell::shop {

void ButtonExchange::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<ButtonExchange>("ButtonExchange")
        .Part("vndText", &ButtonExchange::vndText)
        .Part("goldText", &ButtonExchange::goldText)
        .Part(".", &ButtonExchange::bg)
        .Method("ExchangeCard", &ButtonExchange::ExchangeCard);
}

void ButtonExchange::SetInfor(std::int64_t cardAmount, std::int64_t price, const std::string& sprite) {
    vnd = cardAmount;
    gold = price;
    if (platform::ui::Text* label = vndText.Get()) {
        label->SetText(ExchangeTexts::CardAmount(cardAmount));
    }
    if (platform::ui::Text* label = goldText.Get()) {
        label->SetText(ExchangeTexts::CardPrice(price));
    }
    if (platform::ui::Image* background = bg.Get()) {
        background->SetSprite(sprite);
    }
}

void ButtonExchange::ExchangeCard() {
    if (ExchangePopup* popup = gameObject().InParent<ExchangePopup>()) {
        popup->ExchangeCard(vnd, gold);
    }
}

} // namespace shell::shop
