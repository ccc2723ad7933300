#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "shell/community/CommunityPopup.hpp"
#include "shell/community/ReplyCache.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::community {

// The mailbox: the announcements the server keeps for the player, broadcast ones ("all") and
// personal ones ("me") merged newest first, the unread ones counted for the lobby's badge
// (CPlayer::announcesCount and ACTION_UPDATE_ANNOUNCES), read (the server told) and deleted
// (after the delete confirm). Which broadcast announcements this user has read or deleted on
// this device is kept in the stored settings (AnnounceIdList, keys AnnounceReadKey and
// AnnounceDeletedKey followed by the user id).
//
// The last reply is reused while it is younger than CacheLimit; a successful read or delete
// drops it when the mailbox closes, with the rows (the next opening fetches and makes them
// again). The rows (AnnouncementItem, made from "rowPrefab", maxAnnouncementItem of them) are
// made at the first opening; each display hides them all and shows the newest announcements
// that are listed, in order, as far as the rows go; the count covers every announcement.
// Main thread only.
class Mailbox final : public CommunityPopup {
public:
    enum class AnnounceType : std::int32_t { System = 0, Announce = 1, Admin = 2 };
    enum class AnnounceStatus : std::int32_t { New = 0, Read = 1, Deleted = 2 };

    static inline platform::engine::InstanceSlot<Mailbox> instance;

    static constexpr std::string_view AnnounceReadKey = "AnnounceRead";
    static constexpr std::string_view AnnounceDeletedKey = "AnnounceDeleted";
    static constexpr std::string_view DeleteQuestion = "Bạn có muốn xóa thông báo này không?";
    // A cached reply is used until more than 5 whole minutes have passed since it came.
    static constexpr std::chrono::milliseconds CacheLimit = std::chrono::minutes(6);

    // The scene-file type "Mailbox": "maxAnnouncementItem", "rowPrefab"; part
    // "window/list/Viewport/announcementParent"; operations "ShowAnnouncement" (bool: open with
    // a fetch, or close), "HideAnnouncement" and "ShowFeedBack" (bool).
    static void Register(platform::ui::ComponentRegistry& registry);

    std::int32_t maxAnnouncementItem = 10;
    platform::engine::Handle<const platform::engine::GameObject> rowPrefab;

    ReplyCache cacheAnnouncement;
    // A read or delete succeeded since the rows were made.
    bool announceChanged = false;

    // Opens (with a fetch) or closes the mailbox: the popup owner's ShowPopup/HidePopup.
    void Show(bool active) override { ShowAnnouncement(active, active); }
    // Opens or closes it; with callData, displays the cached reply or fetches one.
    void ShowAnnouncement(bool active, bool callData);
    void HideAnnouncement() { ShowAnnouncement(false, false); }
    // Tells the server the announcement is read; once it agrees, runs cb, marks the change and
    // (for a broadcast one) keeps the id in the read list. A refusal changes nothing.
    void ReadAnnounce(std::int32_t id, std::int32_t isAll, std::function<void()> cb);
    // Deletes it; once the server agrees its rows hide, the delete confirm closes and (for a
    // broadcast one) the id goes into the deleted list. A refusal leaves the confirm open.
    void DelAnnounce(std::int32_t id, std::int32_t isAll);
    void SetUpListAnnounceRead(std::int32_t id);
    void SetUpListAnnounceDeleted(std::int32_t id);
    // The feedback popup (Feedback), opened from the mailbox.
    void ShowFeedBack(bool active);
    // A "getAnnouncement" reply on the rows and the badge; "ok" not true changes nothing.
    void ShowAnnouncementData(const Kestrum::NodeRef& reply);

    // The sender's name shown for an announcement type.
    [[nodiscard]] static std::string_view SenderName(std::int32_t type);

protected:
    void OnPopupAwake() override;

private:
    void FetchAnnouncements();

    platform::engine::Handle<platform::engine::GameObject> announcementParent;
    // The account cacheAnnouncement belongs to: the mailbox outlives a log-out.
    std::int64_t cacheOwner_ = 0;
};

} // namespace shell::community
