#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/EventHandlers.hpp"

#include <array>
#include <string>

namespace platform::ui {
class ComponentRegistry;
class Image;
class Text;
} // namespace platform::ui

namespace shell::shop {

// One row of the recharge history: time, type, amount, status on one of two alternating
// backgrounds. A row made with allowClick shows its card's details when tapped; the history
// makes none so. Main thread only.
class HistoryItem final : public platform::ui::Controller, public platform::ui::PointerClickHandler {
public:
    // Registers "HistoryItem": the four texts, the background and "bgSprite" (two sprites).
    static void Register(platform::ui::ComponentRegistry& registry);

    std::array<std::string, 2> bgSprite;

    // Kept for the details.
    std::string time;
    std::string telco;
    std::string amount;
    std::string seri;
    std::string cardNumber;
    bool allowClick = false;

    // Background bgSprite[stt & 1]; t2 time, t3 type, t4 amount, t5 status.
    void SetInfo(int stt, const std::string& t2, const std::string& t3, const std::string& t4, const std::string& t5,
                 bool click, const std::string& cardSeri, const std::string& number);

    void OnPointerClick(const platform::ui::PointerEventData& data) override;

private:
    platform::engine::Handle<platform::ui::Text> text2;
    platform::engine::Handle<platform::ui::Text> text3;
    platform::engine::Handle<platform::ui::Text> text4;
    platform::engine::Handle<platform::ui::Text> text5;
    platform::engine::Handle<platform::ui::Image> bg;
};

} // namespace shell::shop
