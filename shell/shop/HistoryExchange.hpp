#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace platform::ui {
class ComponentRegistry;
class Image;
class Text;
} // namespace platform::ui

namespace shell::shop {

struct ExchangeHistoryEntry;

// One row of the exchange history: time, telco, card amount and status, and for a pending
// exchange a button that cancels it, for a given one a button that shows the card. Its button
// (ActionFunction) goes to the ExchangePopup above it. Main thread only.
class HistoryExchange final : public platform::ui::Controller {
public:
    enum class ActionType { ViewCard = 0, CancelExchange = 1 };

    // Registers "HistoryExchange": the four texts, "btn" with its label, its own image,
    // "btnSprite" (cancel, view) and "bgSprite" (two rows), "ActionFunction".
    static void Register(platform::ui::ComponentRegistry& registry);

    std::array<std::string, 2> btnSprite;
    std::array<std::string, 2> bgSprite;
    ActionType actionType = ActionType::ViewCard;
    // Kept for the action: the card, its telco and formatted amount, the coins paid.
    std::string pin;
    std::string seri;
    std::string telco;
    std::string prize;
    std::int64_t price = 0;
    std::int64_t transId = 0;

    // Row stt (backgrounds alternate) of the entry.
    void SetInfor(int stt, const ExchangeHistoryEntry& entry);
    void ActionFunction();

private:
    void ShowButton(std::string_view label, std::size_t sprite, ActionType action);

    platform::engine::Handle<platform::ui::Text> timeText;
    platform::engine::Handle<platform::ui::Text> telcoText;
    platform::engine::Handle<platform::ui::Text> prizeText;
    platform::engine::Handle<platform::ui::Text> statusText;
    platform::engine::Handle<platform::engine::GameObject> btn;
    platform::engine::Handle<platform::ui::Image> btnImage;
    platform::engine::Handle<platform::ui::Text> btnLabel;
    platform::engine::Handle<platform::ui::Image> bg;
};

} // namespace shell::shop
