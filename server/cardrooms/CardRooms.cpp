/*
 * Stores card rooms as cardRooms rows and reads them back through prepared statements with bound
 * values. List and Find share one column list and ReadRoom, which turns the row a select stands on
 * into a CardRoom. An open room is a NULL passwordHash in the table and an empty optional in the
 * struct, and both directions keep that pairing.
 */
#include "server/cardrooms/CardRooms.hpp"

namespace server::cardrooms {
namespace {

// ReadRoom reads by position, so this order must match its indexes 0 to 6. The trailing space lets
// List and Find append their WHERE.
constexpr const char* Columns = "SELECT id, gameId, rank, name, blind, maxPlayer, passwordHash FROM cardRooms ";

[[nodiscard]] CardRoom ReadRoom(const sqlite::SqliteStatement& row) {
    return {.id = row.ColumnInt(0),
            .gameId = static_cast<std::int32_t>(row.ColumnInt(1)),
            .rank = static_cast<std::int32_t>(row.ColumnInt(2)),
            .name = row.ColumnText(3),
            .blind = row.ColumnInt(4),
            .maxPlayer = static_cast<std::int32_t>(row.ColumnInt(5)),
            .passwordHash = row.ColumnIsNull(6) ? std::nullopt : std::optional(row.ColumnText(6))};
}

} // namespace

std::int64_t CardRooms::Add(accounts::AccountStore::Transaction& transaction, const CardRoom& room) {
    auto insert = transaction.Connection().Prepare(
        "INSERT INTO cardRooms (gameId, rank, name, blind, maxPlayer, passwordHash) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, std::int64_t{room.gameId})
        .Bind(2, std::int64_t{room.rank})
        .Bind(3, room.name)
        .Bind(4, room.blind)
        .Bind(5, std::int64_t{room.maxPlayer});
    // Stored as NULL rather than an empty text, so that ReadRoom gives nullopt back and the room
    // still counts as open.
    if (room.passwordHash) {
        insert.Bind(6, *room.passwordHash);
    } else {
        insert.BindNull(6);
    }
    insert.Run();
    // room.id is not read: the id is that of the insert just run on this connection, so no other
    // insert may come between.
    return transaction.Connection().LastInsertId();
}

std::vector<CardRoom> CardRooms::List(accounts::AccountStore::Transaction& transaction, std::int32_t gameId,
                                      std::int32_t rank, std::int64_t limit) {
    auto select =
        transaction.Connection().Prepare(std::string(Columns) + "WHERE gameId = ?1 AND rank = ?2 ORDER BY id LIMIT ?3");
    // A limit of 0 gives an empty list; SQLite takes a negative one as no limit at all.
    select.Bind(1, std::int64_t{gameId}).Bind(2, std::int64_t{rank}).Bind(3, limit);
    std::vector<CardRoom> rooms;
    while (select.Step()) {
        rooms.push_back(ReadRoom(select));
    }
    return rooms;
}

std::optional<CardRoom> CardRooms::Find(accounts::AccountStore::Transaction& transaction, std::int32_t gameId,
                                        std::int64_t id) {
    auto select = transaction.Connection().Prepare(std::string(Columns) + "WHERE gameId = ?1 AND id = ?2");
    select.Bind(1, std::int64_t{gameId}).Bind(2, id);
    // An id that exists under another game finds nothing too, since both columns must match.
    return select.Step() ? std::optional(ReadRoom(select)) : std::nullopt;
}

} // namespace server::cardrooms
