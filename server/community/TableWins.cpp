/*
 * Keeps both win lists in one database table, told apart by the kind column, with the row id as
 * the measure of age. Add inserts and trims within the caller's transaction, and Recent reads back
 * by the same order.
 */
#include "server/community/TableWins.hpp"

#include <algorithm>

namespace server::community {

void TableWins::Add(accounts::AccountStore::Transaction& transaction, WinList list, const TableWin& win) {
    auto& connection = transaction.Connection();
    // The rows store this number, so renumbering WinList would move existing rows to another list.
    const auto kind = static_cast<std::int64_t>(list);
    connection
        .Prepare(
            "INSERT INTO tableWins (kind, userId, nickname, room, fishType, amount, createdMs) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, kind)
        .Bind(2, win.userId)
        .Bind(3, win.nickname)
        .Bind(4, std::int64_t{win.room})
        .Bind(5, std::int64_t{win.fishType})
        .Bind(6, win.amount)
        .Bind(7, win.createdMs)
        .Run();
    // The trim looks at this kind alone, so a busy list cannot push out the other's wins. With
    // Kept at 50, a 51st row costs the list its lowest id.
    connection
        .Prepare(
            "DELETE FROM tableWins WHERE kind = ?1 AND id NOT IN "
            "(SELECT id FROM tableWins WHERE kind = ?1 ORDER BY id DESC LIMIT ?2)")
        .Bind(1, kind)
        .Bind(2, Kept)
        .Run();
}

std::vector<TableWin> TableWins::Recent(accounts::AccountStore::Transaction& transaction, WinList list,
                                        std::int64_t limit) {
    auto select = transaction.Connection().Prepare(
        "SELECT userId, nickname, room, fishType, amount, createdMs FROM tableWins WHERE kind = ?1 "
        "ORDER BY id DESC LIMIT ?2");
    select.Bind(1, static_cast<std::int64_t>(list)).Bind(2, std::min(limit, Kept));
    std::vector<TableWin> wins;
    while (select.Step()) {
        // Column numbers follow the order of the SELECT list; change the two together.
        wins.push_back({.userId = select.ColumnInt(0),
                        .nickname = select.ColumnText(1),
                        .room = static_cast<std::int32_t>(select.ColumnInt(2)),
                        .fishType = static_cast<std::int32_t>(select.ColumnInt(3)),
                        .amount = select.ColumnInt(4),
                        .createdMs = select.ColumnInt(5)});
    }
    return wins;
}

} // namespace server::community
