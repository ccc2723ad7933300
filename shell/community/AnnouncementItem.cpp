/*
 * Shows one announcement as a row and handles reading and deleting it. SetInfo fills the labels
 * and keeps the values that later actions need. A click goes to the Mailbox above the row, which
 * receives OnRead as its callback; OnRead shows the full text and lowers the shared count of
 * announcements. The delete button only opens a confirmation, which carries the ids along.
 */
#include "shell/community/AnnouncementItem.hpp"

#include "messaging/upward/GM.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Utf16.hpp"
#include "shell/community/CommunityContext.hpp"
#include "shell/community/Mailbox.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"

namespace shell::community {

using platform::engine::Handle;

void AnnouncementItem::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<AnnouncementItem>("AnnouncementItem")
        .Field("colorRead", &AnnouncementItem::colorRead)
        .Custom("sysAvatar",
                [](AnnouncementItem& item, platform::ui::FieldReader& reader) { return reader.ReadSprite(item.sysAvatar); })
        .Part("avatarImage", &AnnouncementItem::avatarImage)
        .Part("nameText", &AnnouncementItem::nameText)
        .Part("shortDescText", &AnnouncementItem::shortDescText)
        .Part("timeText", &AnnouncementItem::timeText)
        .Part("btnDel", &AnnouncementItem::btnDel)
        .Part("iconNew", &AnnouncementItem::iconNew);
}

// The avatar argument is ignored: the picture is set to sysAvatar. Parts that are not live are
// skipped, while the values are stored in any case.
void AnnouncementItem::SetInfo(std::int32_t newId, std::int32_t newType, std::int32_t newStatus, std::int32_t newIsAll,
                               const std::string& /*avatar*/, const std::string& name, const std::string& text,
                               const std::string& time) {
    if (auto* picture = avatarImage.Get()) {
        picture->SetSprite(sysAvatar);
    }
    // Status 0 means unread and gives white text and the new mark; any other status gives
    // colorRead and no mark.
    const bool isNew = newStatus == 0;
    const platform::ui::Color colour = isNew ? platform::ui::Color::White() : colorRead;
    const auto fill = [&colour](const Handle<platform::ui::Text>& label, std::string_view value) {
        if (auto* live = label.Get()) {
            live->SetText(value);
            live->SetColor(colour);
        }
    };
    fill(nameText, name);
    // The limit is counted in UTF-16 units, not in bytes. A text of exactly ShortDescLength is
    // shown whole; one unit more and it is cut and gets the dots. The full text stays in desc for
    // OnRead.
    fill(shortDescText, platform::ui::utf16::Length(text) <= ShortDescLength
                            ? text
                            : std::string(platform::ui::utf16::Prefix(text, ShortDescLength)) + "...");
    fill(timeText, RozIz::client::StringUtil::FormatDateTime(time));
    if (auto* mark = iconNew.Get()) {
        mark->SetActive(isNew);
    }
    id = newId;
    isAll = newIsAll;
    type = newType;
    status = newStatus;
    desc = text;
}

// Deletes nothing itself. The question, id and isAll travel as one text split by semicolons: id 12
// with isAll 1 ends in ";12;1", so the order of the parts matters.
void AnnouncementItem::ConfirmDelete() {
    if (auto* popups = Popups()) {
        popups->ShowConfirm(messaging::upward::GM::DELETE_ANNOUNCE, std::string(Mailbox::DeleteQuestion) + ";" +
                                                                        std::to_string(id) + ";" + std::to_string(isAll));
    }
}

void AnnouncementItem::OnRead() {
    Alert(desc, false);
    // A row that was already read shows its text again but must not lower the count again; setting
    // status to 1 at the end ensures this.
    if (status != 0) {
        return;
    }
    using RozIz::client::CPlayer;
    // Lowered before the broadcast, so that receivers get the new value: 3 becomes 2, and 2 is
    // sent.
    --CPlayer::announcesCount;
    shell::session::BroadcastReceiver::Broadcast(shell::session::BroadcastReceiver::ACTION_UPDATE_ANNOUNCES,
                                                 CPlayer::announcesCount);
    status = 1;
}

void AnnouncementItem::OnPointerClick(const platform::ui::PointerEventData& /*data*/) {
    // Without a Mailbox above it, the row ignores the click.
    Mailbox* mailbox = gameObject().InParent<Mailbox>(true);
    if (mailbox == nullptr) {
        return;
    }
    // The callback holds a handle instead of a bare pointer, so it does nothing if the row is gone
    // when it runs.
    mailbox->ReadAnnounce(id, isAll, [self = Handle<AnnouncementItem>(*this)] {
        if (AnnouncementItem* live = self.Get()) {
            live->OnRead();
        }
    });
    // Hidden here without depending on the callback; status changes only in OnRead.
    if (auto* mark = iconNew.Get()) {
        mark->SetActive(false);
    }
}

// Pairs with OnDisable. Each enabling adds a listener, so without the removal a row enabled twice
// would ask twice for one click.
void AnnouncementItem::OnEnable() {
    if (auto* button = btnDel.Get()) {
        button->onClick.AddListener([self = Handle<AnnouncementItem>(*this)] {
            if (AnnouncementItem* live = self.Get()) {
                live->ConfirmDelete();
            }
        });
    }
}

// Clears all listeners of the button, including any added elsewhere.
void AnnouncementItem::OnDisable() {
    if (auto* button = btnDel.Get()) {
        button->onClick.RemoveAllListeners();
    }
}

} // namespace shell::community
