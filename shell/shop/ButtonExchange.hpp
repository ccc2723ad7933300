#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"

#include <cstdint>
#include <string>

namespace platform::ui {
class ComponentRegistry;
class Image;
class Text;
} // namespace platform::ui

namespace shell::shop {

// One offer of the exchange popup: a card amount and its price on the telco's card. Its tap
// (ExchangeCard, bound to its button) goes to the ExchangePopup above it. Main thread only.
class ButtonExchange final : public platform::ui::Controller {
public:
    // Registers "ButtonExchange": "vndText", "goldText", its own image, "ExchangeCard".
    static void Register(platform::ui::ComponentRegistry& registry);

    std::int64_t vnd = 0;
    std::int64_t gold = 0;

    void SetInfor(std::int64_t cardAmount, std::int64_t price, const std::string& sprite);
    void ExchangeCard();

private:
    platform::engine::Handle<platform::ui::Text> vndText;
    platform::engine::Handle<platform::ui::Text> goldText;
    platform::engine::Handle<platform::ui::Image> bg;
};

} // namespace shell::shop
