#pragma once

#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server::cardrooms {

struct CardRoom {
    std::int64_t id = 0;
    std::int32_t gameId = 0; // the client's GameId: 1 to 7
    std::int32_t rank = 0;
    std::string name{};
    std::int64_t blind = 0;
    std::int32_t maxPlayer = 0;
    // A locked room's Argon2id password hash; nothing for an open room.
    std::optional<std::string> passwordHash{};
};

// The card rooms' table. Runs inside the caller's transaction; failures throw SqliteError
// (also for a room that breaks the table's rules).
class CardRooms final {
public:
    CardRooms() = delete;

    // Its id.
    static std::int64_t Add(accounts::AccountStore::Transaction& transaction, const CardRoom& room);
    // The game's rooms of the rank, in id order, at most limit.
    [[nodiscard]] static std::vector<CardRoom> List(accounts::AccountStore::Transaction& transaction,
                                                    std::int32_t gameId, std::int32_t rank, std::int64_t limit);
    // The game's room of that id.
    [[nodiscard]] static std::optional<CardRoom> Find(accounts::AccountStore::Transaction& transaction,
                                                      std::int32_t gameId, std::int64_t id);
};

} // namespace server::cardrooms
