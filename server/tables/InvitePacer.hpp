#pragma once

#include <cstdint>
#include <unordered_map>

namespace server::tables {

// Spaces each account's duel invitations: one per interval. It keeps only the accounts that
// invited within the last interval. Times are the server clock (Unix ms); a clock set back
// lets the next invitation go. Main loop thread only.
class InvitePacer {
public:
    explicit InvitePacer(std::int64_t intervalMs);

    // Whether the account may invite now; when it may, this invitation is counted.
    [[nodiscard]] bool TryTake(std::int64_t userId, std::int64_t nowMs);

private:
    std::int64_t intervalMs_;
    std::unordered_map<std::int64_t, std::int64_t> lastMs_;
};

} // namespace server::tables
