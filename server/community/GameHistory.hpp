#pragma once

#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <vector>

namespace server::community {

// One stay at a table as the history lists it: "Type" 0 an open table, 1 a duel; the room;
// what the stay changed of the balance.
struct GameRecord {
    std::int32_t mode = 0;
    std::int32_t room = 0;
    std::int64_t cashChange = 0;
    std::int64_t createdMs = 0;
};

// Each player's stays at the tables, the newest Kept. Runs inside the caller's transaction;
// failures throw SqliteError.
class GameHistory final {
public:
    static constexpr std::int64_t Kept = 50;

    GameHistory() = delete;

    // Adds the stay and drops the player's oldest past Kept.
    static void Add(accounts::AccountStore::Transaction& transaction, std::int64_t userId, const GameRecord& record);
    // The newest first.
    [[nodiscard]] static std::vector<GameRecord> Recent(accounts::AccountStore::Transaction& transaction,
                                                        std::int64_t userId);
};

} // namespace server::community
