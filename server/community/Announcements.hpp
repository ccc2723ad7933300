#pragma once

#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server::community {

// The client's kinds of announcement ("Type") and a player's marks ("Stat").
enum class AnnouncementType : std::int32_t { System = 0, Announce = 1, Admin = 2 };
enum class AnnouncementStat : std::int32_t { New = 0, Read = 1, Deleted = 2 };

struct Announcement {
    std::int64_t id = 0;
    AnnouncementType type = AnnouncementType::System;
    AnnouncementStat stat = AnnouncementStat::New;
    std::string content{};
    std::int64_t createdMs = 0;
};

// The mailbox's table: announcements for everybody and for one player, and each player's
// read and deleted marks (a broadcast announcement is marked per player). Runs inside the
// caller's transaction; failures throw SqliteError.
class Announcements final {
public:
    // The newest of each list a player is shown.
    static constexpr std::int64_t Listed = 50;

    Announcements() = delete;

    // A new announcement for the player, or for everybody without one; its id. The content
    // must pass the table's rule (1 to 4000 bytes), else SqliteError.
    static std::int64_t Post(accounts::AccountStore::Transaction& transaction, std::optional<std::int64_t> userId,
                             AnnouncementType type, std::string_view content, std::int64_t nowMs);
    // What the player sees, newest first, deleted ones left out: everybody's, or the player's own.
    [[nodiscard]] static std::vector<Announcement> ForEverybody(accounts::AccountStore::Transaction& transaction,
                                                                std::int64_t userId);
    [[nodiscard]] static std::vector<Announcement> ForPlayer(accounts::AccountStore::Transaction& transaction,
                                                             std::int64_t userId);
    // Marks an announcement the player sees as read or deleted (stat Read or Deleted). False, and
    // nothing changes, for one the player does not see: none, another player's, or deleted.
    [[nodiscard]] static bool Mark(accounts::AccountStore::Transaction& transaction, std::int64_t userId,
                                   std::int64_t id, AnnouncementStat stat);
};

} // namespace server::community
