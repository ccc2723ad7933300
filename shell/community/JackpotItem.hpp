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

// One row of the jackpot history: when, who, the fish room and "+" the amount won. Main
// thread only.
class JackpotItem final : public platform::ui::Controller {
public:
    // The scene-file type "JackpotItem": "bgSprite" (the two backgrounds); parts "bg", "time",
    // "name", "type", "cashWin".
    static void Register(platform::ui::ComponentRegistry& registry);

    std::array<std::string, 2> bgSprite;

    // time as shown; type the room (1 Bermuda, 2 Volcano, else Arctic).
    void SetInfor(std::int32_t stt, const std::string& newTime, const std::string& newName, std::int32_t newType,
                  std::int64_t newCashWin);

private:
    platform::engine::Handle<platform::ui::Image> bg;
    platform::engine::Handle<platform::ui::Text> time;
    platform::engine::Handle<platform::ui::Text> name;
    platform::engine::Handle<platform::ui::Text> type;
    platform::engine::Handle<platform::ui::Text> cashWin;
};

} // namespace shell::community
