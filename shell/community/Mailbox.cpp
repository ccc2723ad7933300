/*
 * Keeps the mailbox's rows, its cached reply and the unread count in step with the server and with
 * this device's read and deleted lists. An opening displays the cached reply or fetches one, and
 * both ways end in ShowAnnouncementData, which lays the local lists over the server's states. A
 * successful read or delete only sets announceChanged; closing then discards the cache and the
 * rows together. Server callbacks hold a handle, so a reply that outlives the mailbox does
 * nothing.
 */
#include "shell/community/Mailbox.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "shell/community/AnnounceIdList.hpp"
#include "shell/community/AnnouncementItem.hpp"
#include "shell/community/Announcements.hpp"
#include "shell/community/CommunityContext.hpp"
#include "shell/community/Feedback.hpp"
#include "shell/community/RowList.hpp"
#include "shell/community/SceneFields.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"

#include <utility>

namespace shell::community {

using Kestrum::NodeRef;
using platform::engine::Handle;
using RozIz::client::CPlayer;

void Mailbox::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<Mailbox>("Mailbox")
        .Field("maxAnnouncementItem", &Mailbox::maxAnnouncementItem)
        .Custom("rowPrefab",
                [](Mailbox& mailbox, platform::ui::FieldReader& reader) {
                    return fields::ReadPrefab(reader, mailbox.rowPrefab);
                })
        .Part("window/list/Viewport/announcementParent", &Mailbox::announcementParent)
        .Method("ShowAnnouncement", &Mailbox::Show)
        .Method("HideAnnouncement", &Mailbox::HideAnnouncement)
        .Method("ShowFeedBack", &Mailbox::ShowFeedBack);
}

void Mailbox::OnPopupAwake() {
    instance.ClaimFirst(*this);
    if (auto* popups = Popups()) {
        // The delete confirm reports its answer through this event, which is how DelAnnounce gets
        // called from outside the mailbox. The handle keeps the listener harmless once this object
        // is gone.
        popups->onDelAnnounce.AddListener([self = Handle<Mailbox>(*this)](std::int32_t id, std::int32_t isAll) {
            if (Mailbox* live = self.Get()) {
                live->DelAnnounce(id, isAll);
            }
        });
    }
}

std::string_view Mailbox::SenderName(std::int32_t type) {
    // A number outside the enum matches no case and gets the same general name as Announce, so
    // type 7 gives "Thông báo".
    switch (static_cast<AnnounceType>(type)) {
    case AnnounceType::Admin:
        return "Admin";
    case AnnounceType::System:
        return "Hệ Thống";
    case AnnounceType::Announce:
        break;
    }
    return "Thông báo";
}

void Mailbox::ShowAnnouncement(bool active, bool callData) {
    platform::engine::GameObject* container = announcementParent.Get();
    if (active) {
        Open();
        const platform::engine::GameObject* row = rowPrefab.Get();
        if (container != nullptr && row != nullptr) {
            rows::Make(*container, *row, maxAnnouncementItem);
        }
    } else {
        Close();
        // The cached reply still holds the old states, so it can't be reused after a change.
        // Clearing waits until closing, which leaves the rows in place while the player is looking
        // at them.
        if (announceChanged) {
            cacheAnnouncement.Clear();
            announceChanged = false;
            if (container != nullptr) {
                rows::DestroyAll(*container);
            }
        }
    }
    if (!callData) {
        return;
    }
    // Age alone isn't enough: a reply fetched two minutes ago for user 5 must not be displayed to
    // user 9, so the owner has to match too.
    if (cacheAnnouncement.FreshFor(CacheLimit) && cacheOwner_ == CPlayer::id) {
        ShowAnnouncementData(cacheAnnouncement.reply());
    } else {
        FetchAnnouncements();
    }
}

void Mailbox::FetchAnnouncements() {
    ShowLoading();
    if (auto* server = Server()) {
        // The owner is taken when the request is sent, not when the reply comes. If the account
        // changes in between, the cache is marked with the account that asked, and the next
        // opening under the other one fetches again.
        server->GetAnnouncement([self = Handle<Mailbox>(*this), owner = CPlayer::id](const NodeRef& reply) {
            if (Mailbox* live = self.Get()) {
                live->ShowAnnouncementData(reply);
                live->cacheAnnouncement.Store(reply);
                live->cacheOwner_ = owner;
            }
        });
    }
}

void Mailbox::ShowAnnouncementData(const NodeRef& reply) {
    HideLoading();
    if (!IsOk(reply)) {
        return;
    }
    const platform::engine::GameObject* container = announcementParent.Get();
    if (container != nullptr) {
        rows::HideAll(*container);
    }
    // This device's lists of the broadcast announcements this user has read or deleted.
    auto& prefs = engine().prefs();
    // Either result can be without a list, which is why both are tested before they are
    // dereferenced below.
    const auto read = AnnounceIdList(prefs, AnnounceReadKey, CPlayer::id).Ids();
    const auto deleted = AnnounceIdList(prefs, AnnounceDeletedKey, CPlayer::id).Ids();
    std::int32_t count = 0;
    int shown = 0;
    for (Announcement& announcement : MergeAnnouncements(reply["data"])) {
        // The local lists apply to broadcast announcements only; a personal one keeps the state
        // the server sent, even if its id is in a list.
        if (announcement.isAll == 1) {
            if (read && AnnounceIdList::CheckIdInArray(announcement.id, *read)) {
                announcement.stat = static_cast<std::int32_t>(AnnounceStatus::Read);
            }
            if (deleted && AnnounceIdList::CheckIdInArray(announcement.id, *deleted)) {
                continue;
            }
        }
        if (announcement.stat == static_cast<std::int32_t>(AnnounceStatus::Deleted)) {
            continue;
        }
        // Counting comes after the local lists have been applied and before a row is sought. With
        // 10 rows and 12 new announcements, 10 are displayed and the count is 12.
        if (announcement.stat == static_cast<std::int32_t>(AnnounceStatus::New)) {
            ++count;
        }
        AnnouncementItem* item = container != nullptr ? rows::Show<AnnouncementItem>(*container, shown) : nullptr;
        if (item != nullptr) {
            item->SetInfo(announcement.id, announcement.type, announcement.stat, announcement.isAll, "",
                          std::string(SenderName(announcement.type)), announcement.content, announcement.time);
            // The index moves on only when a row was filled, so skipped announcements leave no
            // gaps. When no row is left, the loop still runs on for the count.
            ++shown;
        }
    }
    // The count is stored before the broadcast, so a receiver that reads CPlayer::announcesCount
    // already finds the new value.
    CPlayer::announcesCount = count;
    shell::session::BroadcastReceiver::Broadcast(shell::session::BroadcastReceiver::ACTION_UPDATE_ANNOUNCES, count);
}

void Mailbox::ReadAnnounce(std::int32_t id, std::int32_t isAll, std::function<void()> cb) {
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    server->ReadAnnounce(id, [self = Handle<Mailbox>(*this), id, isAll, cb = std::move(cb)](const NodeRef& reply) {
        Mailbox* live = self.Get();
        if (live == nullptr || !IsOk(reply)) {
            return;
        }
        // cb may be empty. It also doesn't run when the mailbox is gone or the server refuses, so
        // callers can't rely on it being called.
        if (cb) {
            cb();
        }
        live->announceChanged = true;
        // A personal id needs no local record, since ShowAnnouncementData never looks one up.
        if (isAll == 1) {
            live->SetUpListAnnounceRead(id);
        }
    });
}

void Mailbox::DelAnnounce(std::int32_t id, std::int32_t isAll) {
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    server->DelAnnouce(id, [self = Handle<Mailbox>(*this), id, isAll](const NodeRef& reply) {
        Mailbox* live = self.Get();
        if (live == nullptr || !IsOk(reply)) {
            return;
        }
        if (const platform::engine::GameObject* container = live->announcementParent.Get()) {
            for (int i = 0; i < container->childCount(); ++i) {
                platform::engine::GameObject* row = container->GetChild(i);
                const auto* item = row->Get<AnnouncementItem>();
                // Both values must match: a personal and a broadcast announcement with the same id
                // count as different ones. The loop doesn't stop at the first match, so each
                // matching row is hidden.
                if (item != nullptr && item->id == id && item->isAll == isAll) {
                    row->SetActive(false);
                }
            }
        }
        if (auto* popups = Popups()) {
            popups->HideConfirm();
        }
        if (isAll == 1) {
            live->SetUpListAnnounceDeleted(id);
        }
        live->announceChanged = true;
    });
}

void Mailbox::ShowFeedBack(bool active) {
    // The feedback popup is a separate object; without an instance of it the call does nothing.
    if (Feedback* feedback = Feedback::instance.Get()) {
        feedback->ShowFeedBack(active);
    }
}

void Mailbox::SetUpListAnnounceRead(std::int32_t id) {
    // The key and user id must be the ones ShowAnnouncementData reads with, or the entry would not
    // be found at the next display.
    AnnounceIdList(engine().prefs(), AnnounceReadKey, CPlayer::id).Add(id);
}

void Mailbox::SetUpListAnnounceDeleted(std::int32_t id) {
    AnnounceIdList(engine().prefs(), AnnounceDeletedKey, CPlayer::id).Add(id);
}

} // namespace shell::community
