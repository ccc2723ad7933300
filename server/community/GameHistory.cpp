/*
 * Records a player's stays at the tables and trims the list on each write, so the table holds no
 * more than Kept rows for a player who has just been added to.
 */
#include "server/community/GameHistory.hpp"

namespace server::community {

void GameHistory::Add(accounts::AccountStore::Transaction& transaction, std::int64_t userId, const GameRecord& record) {
    auto& connection = transaction.Connection();
    connection
        .Prepare("INSERT INTO gameHistory (userId, mode, room, cashChange, createdMs) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, userId)
        .Bind(2, std::int64_t{record.mode})
        .Bind(3, std::int64_t{record.room})
        .Bind(4, record.cashChange)
        .Bind(5, record.createdMs)
        .Run();
    // Runs after the insert so that the new row counts among the Kept: with 50 rows stored, the
    // 51st goes in and the lowest id goes out. Age is judged by id and not by createdMs, and the
    // userId in both parts keeps other players' rows untouched.
    connection
        .Prepare(
            "DELETE FROM gameHistory WHERE userId = ?1 AND id NOT IN "
            "(SELECT id FROM gameHistory WHERE userId = ?1 ORDER BY id DESC LIMIT ?2)")
        .Bind(1, userId)
        .Bind(2, Kept)
        .Run();
}

std::vector<GameRecord> GameHistory::Recent(accounts::AccountStore::Transaction& transaction, std::int64_t userId) {
    // Sorted by id like the trimming in Add, so both agree on which stays are the newest.
    auto select = transaction.Connection().Prepare(
        "SELECT mode, room, cashChange, createdMs FROM gameHistory WHERE userId = ?1 ORDER BY id DESC LIMIT ?2");
    select.Bind(1, userId).Bind(2, Kept);
    std::vector<GameRecord> records;
    while (select.Step()) {
        records.push_back({.mode = static_cast<std::int32_t>(select.ColumnInt(0)),
                           .room = static_cast<std::int32_t>(select.ColumnInt(1)),
                           .cashChange = select.ColumnInt(2),
                           .createdMs = select.ColumnInt(3)});
    }
    return records;
}

} // namespace server::community
