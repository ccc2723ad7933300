/*
 * Keeps one adViews row per player and kind, which Add overwrites in place and Of reads back. The
 * stored count belongs to the row's day, and both methods compare that day with the caller's
 * today, so a new day needs no reset.
 */
#include "server/community/AdViews.hpp"

namespace server::community {

std::array<AdView, AdKinds> AdViews::Of(accounts::AccountStore::Transaction& transaction, std::int64_t userId,
                                        std::int64_t today) {
    auto select = transaction.Connection().Prepare("SELECT type, lastMs, day, dayCount FROM adViews WHERE userId = ?1");
    select.Bind(1, userId);
    std::array<AdView, AdKinds> views{};
    while (select.Step()) {
        const std::int64_t kind = select.ColumnInt(0);
        // The kind becomes an array index, so a row outside the range is skipped.
        if (kind >= 0 && kind < static_cast<std::int64_t>(AdKinds)) {
            // A row with day 100 and dayCount 3 reads as todayCount 0 on day 101, while its lastMs
            // still holds.
            views[static_cast<std::size_t>(kind)] = {
                .lastMs = select.ColumnInt(1), .todayCount = select.ColumnInt(2) == today ? select.ColumnInt(3) : 0};
        }
    }
    return views;
}

std::int64_t AdViews::Add(accounts::AccountStore::Transaction& transaction, std::int64_t userId, std::size_t kind,
                          std::int64_t nowMs, std::int64_t today) {
    // SQLite evaluates the SET expressions on the row as it was, so the CASE compares the old day
    // although day is set as well. From dayCount 3 on day 100, a view on day 100 returns 4 and one
    // on day 101 returns 1.
    auto upsert = transaction.Connection().Prepare(
        "INSERT INTO adViews (userId, type, lastMs, day, dayCount) VALUES (?1, ?2, ?3, ?4, 1) "
        "ON CONFLICT (userId, type) DO UPDATE SET lastMs = ?3, "
        "dayCount = CASE WHEN day = ?4 THEN dayCount + 1 ELSE 1 END, day = ?4 RETURNING dayCount");
    upsert.Bind(1, userId).Bind(2, static_cast<std::int64_t>(kind)).Bind(3, nowMs).Bind(4, today);
    const std::int64_t count = upsert.Step() ? upsert.ColumnInt(0) : 1;
    upsert.Run();
    return count;
}

} // namespace server::community
