/*
 * Stores lobby events and reads back the ones whose time range covers a given moment. Both calls
 * use the connection of the caller's transaction and leave the commit to the caller.
 */
#include "server/community/Events.hpp"

namespace server::community {

std::int64_t Events::Add(accounts::AccountStore::Transaction& transaction, const LobbyEvent& event) {
    transaction.Connection()
        .Prepare(
            "INSERT INTO events (title, eventType, isNew, isHot, picture, link, info, startMs, endMs) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
        .Bind(1, event.title)
        .Bind(2, static_cast<std::int64_t>(event.type))
        .Bind(3, std::int64_t{event.isNew ? 1 : 0})
        .Bind(4, std::int64_t{event.isHot ? 1 : 0})
        .Bind(5, event.picture)
        .Bind(6, event.link)
        .Bind(7, event.info)
        .Bind(8, event.startMs)
        .Bind(9, event.endMs)
        .Run();
    // SQLite keeps the last inserted id per connection, so no other INSERT on this connection may
    // come between the Run above and this read.
    return transaction.Connection().LastInsertId();
}

std::vector<LobbyEvent> Events::Running(accounts::AccountStore::Transaction& transaction, std::int64_t nowMs) {
    // Both bounds count: an event from 1000 to 2000 is listed at 1000 and at 2000, but not at
    // 2001. When more than Listed events run, the lowest ids win and the newer ones wait until an
    // older one ends.
    auto select = transaction.Connection().Prepare(
        "SELECT id, title, eventType, isNew, isHot, picture, link, info, startMs, endMs FROM events "
        "WHERE startMs <= ?1 AND endMs >= ?1 ORDER BY id LIMIT ?2");
    select.Bind(1, nowMs).Bind(2, Listed);
    std::vector<LobbyEvent> events;
    while (select.Step()) {
        // The column numbers follow the order of the SELECT list, counted from 0.
        events.push_back({.id = select.ColumnInt(0),
                          .title = select.ColumnText(1),
                          .type = static_cast<EventType>(select.ColumnInt(2)),
                          .isNew = select.ColumnInt(3) != 0,
                          .isHot = select.ColumnInt(4) != 0,
                          .picture = select.ColumnText(5),
                          .link = select.ColumnText(6),
                          .info = select.ColumnText(7),
                          .startMs = select.ColumnInt(8),
                          .endMs = select.ColumnInt(9)});
    }
    return events;
}

} // namespace server::community
