#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace server::community {

// The client's kinds of kept message ("type"), each with its "data".
enum class PendingMessageType : std::int32_t {
    Raw = 0,                 // data: a text shown as it is
    CashChangeByAdmin = 1,   // data: {"Cash", "Reason"}
    CashChangeByTopWeek = 2, // data: {"Rank" (0 the first place), "Prize"}
    CashChangeByTopMonth = 3,
    CashChangeByTopCashIn = 4,
};

// Messages kept for a player until the lobby fetches them after a sign-in: each is given out
// once, as the JSON text of {"type", "data"}. Runs inside the caller's transaction; failures
// throw SqliteError.
class PendingMessages final {
public:
    // Given out by one fetch, oldest first; the rest wait for the next.
    static constexpr std::int64_t PerFetch = 20;

    PendingMessages() = delete;

    // Keeps {"type": type, "data": data} for the player; its text must stay within 4000 bytes.
    static void Add(accounts::AccountStore::Transaction& transaction, std::int64_t userId, PendingMessageType type,
                    const Kestrum::NodeRef& data, std::int64_t nowMs);
    // The player's oldest messages, removed as they are given out.
    [[nodiscard]] static std::vector<std::string> Take(accounts::AccountStore::Transaction& transaction,
                                                       std::int64_t userId);
};

} // namespace server::community
