#pragma once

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

namespace shell::community {

// One row of the player's game history at the fish tables: when, the mode (open table or
// duel), the room and what the stay changed. Main thread only.
class GameHistory final : public platform::ui::Controller {
public:
    // The scene-file type "GameHistory": "bgSprite" (the two backgrounds); parts "bg", "time",
    // "type", "bet", "cashWin".
    static void Register(platform::ui::ComponentRegistry& registry);

    std::array<std::string, 2> bgSprite;

    // newTime is the server's date text, shown as StringUtil::FormatDateTime writes it.
    void SetInfor(std::int32_t stt, const std::string& newTime, std::int32_t newType, std::int32_t tableBlind,
                  std::int64_t newCashWin);

private:
    platform::engine::Handle<platform::ui::Image> bg;
    platform::engine::Handle<platform::ui::Text> time;
    platform::engine::Handle<platform::ui::Text> type;
    platform::engine::Handle<platform::ui::Text> bet;
    platform::engine::Handle<platform::ui::Text> cashWin;
};

} // namespace shell::community
