#pragma once

#include "server/accounts/AccountStore.hpp"
#include "world/Player.hpp"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace server::tables {

// What the store holds of a seated player as far as the table knows: the table cash, level
// and experience last written (or read when the player sat down).
struct StoredProgress {
    std::int64_t cash = 0;
    std::int32_t level = 0;
    std::int64_t exp = 0;
};

// Writes seated players' balances, levels and experience to the account store.
//
// The balance goes as the change since the last write: a credit, or a debit the store makes
// only when the balance covers it. So a change is never counted twice (what was written is
// marked in `stored` at once), whatever else credited the account meanwhile (a daily bonus)
// is kept, and the stored balance never goes negative. A table cash below 0 (a sum that
// overflowed) is never written. Refusals and database failures are logged (user id and
// amounts, never a name) and leave `stored` as it was, so the next write tries again; nothing
// is thrown. The last write of a leaving player has no next write of its seat: when it fails,
// what is owed is kept here and tried again, and the account sits down nowhere before it is
// written. Main loop thread only.
class BalanceWriter {
public:
    explicit BalanceWriter(accounts::AccountStore& store) : store_(store) {}

    // Writes what changed since `stored`; true when the store now holds the player's table
    // cash, level and experience as `stored` says.
    [[nodiscard]] bool Write(std::int64_t userId, StoredProgress& stored, const RozIz::Libs::Player& player);
    // The write of a player leaving the seat; when it fails, what is owed is kept.
    [[nodiscard]] bool WriteOnLeave(std::int64_t userId, StoredProgress stored, const RozIz::Libs::Player& player);
    // Tries every kept write again.
    void RetryUnwritten();
    // Tries the account's kept write again; true when nothing of the account is left unwritten.
    [[nodiscard]] bool Settle(std::int64_t userId);
    // The account's balance in the store; nothing for an unknown account or a failing store.
    [[nodiscard]] std::optional<std::int64_t> StoredBalance(std::int64_t userId);

private:
    struct Unwritten {
        StoredProgress stored;
        StoredProgress owed;
    };

    [[nodiscard]] bool WriteValues(std::int64_t userId, StoredProgress& stored, const StoredProgress& owed);
    [[nodiscard]] bool WriteCash(std::int64_t userId, StoredProgress& stored, std::int64_t cash);
    [[nodiscard]] bool WriteProgress(std::int64_t userId, StoredProgress& stored, std::int32_t level, std::int64_t exp);

    accounts::AccountStore& store_;
    std::unordered_map<std::int64_t, Unwritten> unwritten_;
};

} // namespace server::tables
