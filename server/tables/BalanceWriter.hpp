#pragma once

#include "server/accounts/AccountStore.hpp"
#include "world/Player.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace server::tables {

// What the store holds of a seated player as far as the table knows: the table cash, level
// and experience last written (or read when the player sat down).
struct StoredProgress {
    std::int64_t cash = 0;
    std::int32_t level = 0;
    std::int64_t exp = 0;

    friend bool operator==(const StoredProgress&, const StoredProgress&) = default;
};

// Writes seated players' balances, levels and experience to the account store.
//
// WriteStep writes, in one transaction, every seat whose play changed and what players who
// left still owe: the server calls it once per step, so a crash loses at most that step.
// The balance goes as the change since the last write: a credit, or a debit the store makes
// only when the balance covers it. So a change is never counted twice (what was written is
// marked in `stored` once the commit is in), whatever else credited the account meanwhile (a
// daily bonus) is kept, and the stored balance never goes negative; a table cash below 0 (a
// sum that overflowed) is never written. Refusals and store failures are logged (user id and
// amounts, never a name) and leave `stored` as it was; the player's writes in steps then wait
// retryIntervalMs, so a fault that lasts is logged once per interval, not once per step. The
// last write of a leaving player has no next write of its seat: when it fails, what is owed
// is kept here and tried again with the steps, and the account sits down nowhere before it is
// written. Nothing is thrown. Main loop thread only; times are the server clock (Unix ms).
class BalanceWriter {
public:
    // One seat in a step: what the store holds of the player (marked as the write goes in)
    // and what the table holds now.
    struct SeatWrite {
        std::int64_t userId = 0;
        StoredProgress* stored = nullptr;
        StoredProgress owed;
    };

    BalanceWriter(accounts::AccountStore& store, std::int64_t retryIntervalMs);

    // Writes now, in a transaction of its own, what changed since `stored`; true when the
    // store now holds the player's table cash, level and experience as `stored` says.
    [[nodiscard]] bool Write(std::int64_t userId, StoredProgress& stored, const RozIz::Libs::Player& player);
    // The same for a player leaving the seat; when it fails, what is owed is kept.
    [[nodiscard]] bool WriteOnLeave(std::int64_t userId, StoredProgress stored, const RozIz::Libs::Player& player);
    // The step's writes in one transaction: the seats whose play changed and the kept writes,
    // each unless a refusal or failure of its player is younger than the retry interval.
    void WriteStep(std::int64_t nowMs, std::span<const SeatWrite> seats);
    // A credit the tables owe an account apart from its seat (a duel's prize, a stake given
    // back): written now, in a transaction of its own; when that fails, kept and written with
    // the steps, and before the account sits down again. Whether it was written now.
    bool Credit(std::int64_t userId, std::int64_t amount);
    // Tries the account's kept write again now; true when nothing of the account is left unwritten.
    [[nodiscard]] bool Settle(std::int64_t userId);
    // The account's balance in the store; nothing for an unknown account or a failing store.
    [[nodiscard]] std::optional<std::int64_t> StoredBalance(std::int64_t userId);

private:
    struct Unwritten {
        StoredProgress stored;
        StoredProgress owed;
    };

    // The writes in one transaction; for each, whether the store now holds it whole.
    [[nodiscard]] std::vector<bool> Commit(std::span<const SeatWrite> writes, std::int64_t nowMs);
    // Marks in `stored` what the store took of one write, logging what it refused; whether
    // it took all.
    [[nodiscard]] bool Apply(const SeatWrite& write, const accounts::ProgressWriteResult& result);
    [[nodiscard]] bool Due(std::int64_t userId, std::int64_t nowMs) const;

    accounts::AccountStore& store_;
    std::int64_t retryIntervalMs_;
    std::unordered_map<std::int64_t, Unwritten> unwritten_;
    // Players whose last write was refused or failed: when their next step write may go.
    std::unordered_map<std::int64_t, std::int64_t> retryAtMs_;
};

} // namespace server::tables
