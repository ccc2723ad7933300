#pragma once

#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <string_view>

namespace server::community {

// The players' feedback texts, kept for the operators to read. Runs inside the caller's
// transaction; failures throw SqliteError.
class Feedback final {
public:
    Feedback() = delete;

    // Keeps the text unless the player has sent perDay texts on that day already (false).
    [[nodiscard]] static bool Add(accounts::AccountStore::Transaction& transaction, std::int64_t userId,
                                  std::int64_t day, std::int32_t perDay, std::string_view content, std::int64_t nowMs);
};

} // namespace server::community
