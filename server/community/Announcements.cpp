/*
 * Keeps announcements in one table and each player's marks in another, and joins the two on
 * reading. ForEverybody, ForPlayer and Mark append their own condition to the same ListColumns,
 * which drops what the player deleted, so a deleted announcement can be neither listed nor marked
 * again. An announcement without a mark row counts as new, so Post writes no marks.
 */
#include "server/community/Announcements.hpp"

#include <string>

namespace server::community {
namespace {

// Both lists read the player's marks beside the announcements; userId ?1.
constexpr std::string_view ListColumns =
    "SELECT a.id, a.type, COALESCE(s.stat, 0), a.content, a.createdMs FROM announcements a "
    "LEFT JOIN announcementStates s ON s.announcementId = a.id AND s.userId = ?1 "
    "WHERE COALESCE(s.stat, 0) != 2 AND ";

// Positions follow ListColumns, and the select must be bound already. The casts are unchecked: the
// tables' CHECK rules keep type within 0 to 2 and stat at 1 or 2, and COALESCE gives 0 where there
// is no mark.
[[nodiscard]] std::vector<Announcement> ReadList(sqlite::SqliteStatement& select) {
    std::vector<Announcement> list;
    while (select.Step()) {
        list.push_back({.id = select.ColumnInt(0),
                        .type = static_cast<AnnouncementType>(select.ColumnInt(1)),
                        .stat = static_cast<AnnouncementStat>(select.ColumnInt(2)),
                        .content = select.ColumnText(3),
                        .createdMs = select.ColumnInt(4)});
    }
    return list;
}

} // namespace

std::int64_t Announcements::Post(accounts::AccountStore::Transaction& transaction, std::optional<std::int64_t> userId,
                                 AnnouncementType type, std::string_view content, std::int64_t nowMs) {
    auto insert = transaction.Connection().Prepare(
        "INSERT INTO announcements (userId, type, content, createdMs) VALUES (?1, ?2, ?3, ?4)");
    // NULL is what ForEverybody selects on; any number would show the announcement to that one
    // player alone.
    if (userId) {
        insert.Bind(1, *userId);
    } else {
        insert.BindNull(1);
    }
    insert.Bind(2, static_cast<std::int64_t>(type)).Bind(3, content).Bind(4, nowMs).Run();
    return transaction.Connection().LastInsertId();
}

std::vector<Announcement> Announcements::ForEverybody(accounts::AccountStore::Transaction& transaction,
                                                      std::int64_t userId) {
    auto select =
        transaction.Connection().Prepare(std::string(ListColumns) + "a.userId IS NULL ORDER BY a.id DESC LIMIT ?2");
    // Here userId only picks whose marks are joined, so one player's deletion leaves the broadcast
    // for the others. The limit counts after deleted ones are dropped: of 60 with 5 deleted, 50
    // are listed; with 15 deleted, 45.
    select.Bind(1, userId).Bind(2, Listed);
    return ReadList(select);
}

std::vector<Announcement> Announcements::ForPlayer(accounts::AccountStore::Transaction& transaction,
                                                   std::int64_t userId) {
    auto select =
        transaction.Connection().Prepare(std::string(ListColumns) + "a.userId = ?1 ORDER BY a.id DESC LIMIT ?2");
    // userId serves twice: as the owner of the announcement and as the owner of the marks.
    select.Bind(1, userId).Bind(2, Listed);
    return ReadList(select);
}

// The upsert keeps the higher stat: reading twice stays 1, deleting after reading goes from 1 to
// 2. New is no valid argument, since the table's CHECK takes only 1 and 2.
bool Announcements::Mark(accounts::AccountStore::Transaction& transaction, std::int64_t userId, std::int64_t id,
                         AnnouncementStat stat) {
    auto& connection = transaction.Connection();
    // No limit here, so an announcement too old for the lists can still be marked.
    auto visible = connection.Prepare(std::string(ListColumns) + "a.id = ?2 AND (a.userId IS NULL OR a.userId = ?1)");
    visible.Bind(1, userId).Bind(2, id);
    if (!visible.Step()) {
        return false;
    }
    // A read mark never undoes a deletion; the visibility test above already left those out.
    connection
        .Prepare(
            "INSERT INTO announcementStates (announcementId, userId, stat) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (announcementId, userId) DO UPDATE SET stat = MAX(stat, excluded.stat)")
        .Bind(1, id)
        .Bind(2, userId)
        .Bind(3, static_cast<std::int64_t>(stat))
        .Run();
    return true;
}

} // namespace server::community
