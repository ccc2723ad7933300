#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Geometry.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace platform::ui {
class ComponentRegistry;
class Image;
class Text;
} // namespace platform::ui

namespace shell::community {

// One row of the card-room browser: the room's number, type, name and blind, a status light
// (a free seat or full), a seat icon per seat and a lock on a room with a password. Its join
// button joins through the live browser (RoomController::instance); a locked room asks for
// its password first. Main thread only.
class RoomItem final : public platform::ui::Controller {
public:
    // The scene-file type "RoomItem": "statusColor" ([full, a free seat]), "playerIcon"
    // ([empty seat, taken seat] sprites); parts "idText", "typeText", "nameText", "blindText",
    // "statusImage", "players" (the seat icons), "lockIcon"; operation "JoinTable".
    static void Register(platform::ui::ComponentRegistry& registry);

    std::array<platform::ui::Color, 2> statusColor{};
    std::array<std::string, 2> playerIcon;

    std::int32_t id = 0;
    std::string pass;
    bool isLock = false;

    void SetInfor(std::int32_t newId, const std::string& type, const std::string& name, std::int64_t blind,
                  std::int32_t numOfPlayer, std::int32_t maxPlayer, const std::string& newPass);
    // A room with a password shows its lock, and its join asks for the password.
    void SetLocked(bool locked);
    void HideAllPlayer();
    // Seat icons 0 to maxPlayer - 1 (as far as the row has icons), taken below numOfPlayer.
    void ShowPlayer(std::int32_t numOfPlayer, std::int32_t maxPlayer);
    // The row's button.
    void JoinTable();

private:
    platform::engine::Handle<platform::ui::Text> idText;
    platform::engine::Handle<platform::ui::Text> typeText;
    platform::engine::Handle<platform::ui::Text> nameText;
    platform::engine::Handle<platform::ui::Text> blindText;
    platform::engine::Handle<platform::ui::Image> statusImage;
    platform::engine::Handle<platform::engine::GameObject> players;
    platform::engine::Handle<platform::engine::GameObject> lockIcon;
};

} // namespace shell::community
