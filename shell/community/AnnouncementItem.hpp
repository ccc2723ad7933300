#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/Geometry.hpp"

#include <cstdint>
#include <string>

namespace platform::ui {
class Button;
class ComponentRegistry;
class Image;
class Text;
} // namespace platform::ui

namespace shell::community {

// One row of the mailbox: the sender's picture and name, the start of the text, the time, a
// new mark and a delete button. A click on the row reads the announcement (the mailbox tells
// the server) and shows its whole text; the delete button asks first. It belongs to the
// mailbox above it (Mailbox); without one a click does nothing. Main thread only.
class AnnouncementItem final : public platform::ui::Controller, public platform::ui::PointerClickHandler {
public:
    // The short text: at most this many characters (UTF-16 units), else that many and "...".
    static constexpr std::size_t ShortDescLength = 50;

    // The scene-file type "AnnouncementItem": "colorRead" (the labels' colour once read),
    // "sysAvatar" (the sender's picture); parts "avatarImage", "nameText", "shortDescText",
    // "timeText", "btnDel", "iconNew".
    static void Register(platform::ui::ComponentRegistry& registry);

    platform::ui::Color colorRead{0.6f, 0.65f, 0.7f, 1.0f};
    std::string sysAvatar;

    std::int32_t id = 0;
    std::int32_t isAll = 0;
    std::int32_t type = 0;
    std::int32_t status = 0;
    // The whole text.
    std::string desc;

    // Fills the row; the avatar argument is not used (the sender's picture is always sysAvatar).
    void SetInfo(std::int32_t newId, std::int32_t newType, std::int32_t newStatus, std::int32_t newIsAll,
                 const std::string& avatar, const std::string& name, const std::string& text, const std::string& time);
    // The delete button: the confirm "DeleteAnnounce", carrying id and isAll.
    void ConfirmDelete();
    // The server confirmed the read: the whole text, left-aligned; a new one is counted read.
    void OnRead();

    void OnPointerClick(const platform::ui::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Handle<platform::ui::Image> avatarImage;
    platform::engine::Handle<platform::ui::Text> nameText;
    platform::engine::Handle<platform::ui::Text> shortDescText;
    platform::engine::Handle<platform::ui::Text> timeText;
    platform::engine::Handle<platform::ui::Button> btnDel;
    platform::engine::Handle<platform::engine::GameObject> iconNew;
};

} // namespace shell::community
