/*
 * Keeps one running total per period, period key and user in rankingTotals and reads places from
 * it. Add is the one writer; a new week or month needs no reset, because its key starts new rows.
 * Top and PlaceOf must use the same filter and the same order of total, updatedMs and userId:
 * change one without the other and a player's own rank no longer matches the list.
 */
#include "server/community/Rankings.hpp"

#include <limits>

namespace server::community {
namespace {

constexpr std::int64_t MaxInt64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MinInt64 = std::numeric_limits<std::int64_t>::min();

} // namespace

void Rankings::Add(accounts::AccountStore::Transaction& transaction, const RankingKey& ranking, std::int64_t userId,
                   std::int64_t change, std::int64_t nowMs) {
    // SQLite turns an overflowing sum into a real number: the sum saturates instead (the
    // bounds minus a change of the other sign cannot overflow).
    transaction.Connection()
        .Prepare(
            "INSERT INTO rankingTotals (period, periodKey, userId, total, updatedMs) VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT (period, periodKey, userId) DO UPDATE SET "
            "total = CASE WHEN ?4 > 0 AND total > ?6 - ?4 THEN ?6 "
            "WHEN ?4 < 0 AND total < ?7 - ?4 THEN ?7 ELSE total + ?4 END, updatedMs = ?5")
        .Bind(1, static_cast<std::int64_t>(ranking.period))
        .Bind(2, ranking.key)
        .Bind(3, userId)
        .Bind(4, change)
        .Bind(5, nowMs)
        .Bind(6, MaxInt64)
        .Bind(7, MinInt64)
        .Run();
}

std::vector<RankingEntry> Rankings::Top(accounts::AccountStore::Transaction& transaction, const RankingKey& ranking,
                                        std::int64_t offset, std::int64_t limit) {
    auto select = transaction.Connection().Prepare(
        "SELECT userId, total FROM rankingTotals WHERE period = ?1 AND periodKey = ?2 AND total > 0 "
        "ORDER BY total DESC, updatedMs, userId LIMIT ?3 OFFSET ?4");
    // The limit is bound to ?3 and the offset to ?4, the reverse of the parameter order.
    select.Bind(1, static_cast<std::int64_t>(ranking.period)).Bind(2, ranking.key).Bind(3, limit).Bind(4, offset);
    std::vector<RankingEntry> entries;
    while (select.Step()) {
        entries.push_back({.userId = select.ColumnInt(0), .total = select.ColumnInt(1)});
    }
    return entries;
}

std::int64_t Rankings::TotalOf(accounts::AccountStore::Transaction& transaction, const RankingKey& ranking,
                               std::int64_t userId) {
    auto select = transaction.Connection().Prepare(
        "SELECT total FROM rankingTotals WHERE period = ?1 AND periodKey = ?2 AND userId = ?3");
    select.Bind(1, static_cast<std::int64_t>(ranking.period)).Bind(2, ranking.key).Bind(3, userId);
    // Zero and negative totals are returned as stored, though Top and PlaceOf leave them out; no
    // row also reads as 0.
    return select.Step() ? select.ColumnInt(0) : 0;
}

std::optional<std::int64_t> Rankings::PlaceOf(accounts::AccountStore::Transaction& transaction,
                                              const RankingKey& ranking, std::int64_t userId) {
    // The players ahead in the order of Top.
    auto select = transaction.Connection().Prepare(
        "SELECT (SELECT COUNT(*) FROM rankingTotals o WHERE o.period = m.period AND o.periodKey = m.periodKey "
        "AND o.total > 0 AND (o.total > m.total OR (o.total = m.total AND (o.updatedMs < m.updatedMs "
        "OR (o.updatedMs = m.updatedMs AND o.userId < m.userId))))) "
        "FROM rankingTotals m WHERE m.period = ?1 AND m.periodKey = ?2 AND m.userId = ?3 AND m.total > 0");
    // The count of players ahead is the place itself. With A at 500, B at 300 since time 10 and C
    // at 300 since time 20, C has two ahead and gets 2. A player without a positive total matches
    // no outer row, so Step gives nothing instead of a count of 0, which would mean first place.
    select.Bind(1, static_cast<std::int64_t>(ranking.period)).Bind(2, ranking.key).Bind(3, userId);
    return select.Step() ? std::optional(select.ColumnInt(0)) : std::nullopt;
}

} // namespace server::community
