/*
 * Turns the gap between what the store is known to hold and what a table now holds into balance
 * and progress writes. Write, WriteStep and Settle all hand their writes to Commit, which asks the
 * store in one call and lets Apply mark per player what was taken. Writes that must outlive a seat
 * wait in unwritten_ for WriteStep or Settle. retryAtMs_ holds back only the writes of WriteStep;
 * Write and Settle go at once.
 */
#include "server/tables/BalanceWriter.hpp"

#include "server/tables/TablesLog.hpp"
#include "world/TimeUtil.hpp"

#include <exception>
#include <limits>
#include <string>

namespace server::tables {

using accounts::BalanceStatus;

namespace {

[[nodiscard]] std::string Why(BalanceStatus status) {
    switch (status) {
    case BalanceStatus::NoAccount:
        return "no such account";
    case BalanceStatus::Insufficient:
        return "the stored balance does not cover the loss";
    case BalanceStatus::Overflow:
        return "the stored balance would overflow";
    default:
        return "refused";
    }
}

[[nodiscard]] StoredProgress ProgressOf(const RozIz::Libs::Player& player) {
    return {player.Cash, player.Level, player.Exp};
}

// What the store is asked for: the cash as a change (none for a table cash below 0, which is
// never written), the level and experience when they changed.
[[nodiscard]] accounts::ProgressWrite Request(const BalanceWriter::SeatWrite& write) {
    const StoredProgress& stored = *write.stored;
    accounts::ProgressWrite request{.userId = write.userId, .cashChange = 0, .level = std::nullopt, .exp = 0};
    // Stored 500 and owed 420 give -80, a debit; owed 650 gives +150, a credit. A negative cash
    // keeps the change at 0 while level and experience still go.
    if (write.owed.cash >= 0) {
        // Both are at least 0, so the difference fits.
        request.cashChange = write.owed.cash - stored.cash;
    }
    if (write.owed.level != stored.level || write.owed.exp != stored.exp) {
        request.level = write.owed.level;
        request.exp = write.owed.exp;
    }
    return request;
}

} // namespace

BalanceWriter::BalanceWriter(accounts::AccountStore& store, std::int64_t retryIntervalMs)
    : store_(store), retryIntervalMs_(retryIntervalMs) {}

bool BalanceWriter::Write(std::int64_t userId, StoredProgress& stored, const RozIz::Libs::Player& player) {
    const SeatWrite write{userId, &stored, ProgressOf(player)};
    return Commit({&write, 1}, RozIz::Libs::TimeUtil::TimeStamp()).front();
}

bool BalanceWriter::WriteOnLeave(std::int64_t userId, StoredProgress stored, const RozIz::Libs::Player& player) {
    if (Write(userId, stored, player)) {
        return true;
    }
    Log("user " + std::to_string(userId) + " left with a write owed: kept and tried again");
    // stored is the copy that Write has marked, so a part the store did take is not sent again:
    // cash taken from 500 to 650 with the level refused keeps 650 on both sides, a change of 0.
    unwritten_.insert_or_assign(userId, Unwritten{stored, ProgressOf(player)});
    return false;
}

void BalanceWriter::WriteStep(std::int64_t nowMs, std::span<const SeatWrite> seats) {
    std::vector<SeatWrite> writes;
    for (const SeatWrite& seat : seats) {
        if (seat.owed != *seat.stored && Due(seat.userId, nowMs)) {
            writes.push_back(seat);
        }
    }
    // These writes point into the map's own entries, which stay in place because Commit does not
    // touch unwritten_.
    for (auto& [userId, owed] : unwritten_) {
        if (Due(userId, nowMs)) {
            writes.push_back({userId, &owed.stored, owed.owed});
        }
    }
    if (writes.empty()) {
        return;
    }
    const std::vector<bool> written = Commit(writes, nowMs);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (written[i]) {
            // An account can have a seat write and a kept write in the same step. Comparing the
            // stored pointers makes sure that only the kept write's own success erases the entry.
            const auto kept = unwritten_.find(writes[i].userId);
            if (kept != unwritten_.end() && &kept->second.stored == writes[i].stored) {
                unwritten_.erase(kept);
            }
        }
    }
}

bool BalanceWriter::Credit(std::int64_t userId, std::int64_t amount) {
    if (amount <= 0) {
        return true;
    }
    // Kept as a write whose level and experience do not change, merged with what the account
    // may still owe from a seat.
    StoredProgress& owed = unwritten_.try_emplace(userId).first->second.owed;
    // Compared by subtraction so that the sum itself cannot overflow; past the limit the owed cash
    // stays at the maximum. On a new entry a credit of 300 makes 0 stored against 300 owed, a
    // change of +300.
    owed.cash = owed.cash > std::numeric_limits<std::int64_t>::max() - amount ? std::numeric_limits<std::int64_t>::max()
                                                                              : owed.cash + amount;
    if (Settle(userId)) {
        return true;
    }
    Log("credit " + std::to_string(amount) + " of user " + std::to_string(userId) + " kept and tried again");
    return false;
}

// Erases the entry only when the store took all of it. After a partial success it stays, with
// stored marked, and just the rest is owed.
bool BalanceWriter::Settle(std::int64_t userId) {
    const auto found = unwritten_.find(userId);
    if (found == unwritten_.end()) {
        return true;
    }
    const SeatWrite write{userId, &found->second.stored, found->second.owed};
    if (!Commit({&write, 1}, RozIz::Libs::TimeUtil::TimeStamp()).front()) {
        return false;
    }
    unwritten_.erase(found);
    return true;
}

// With an interval of 5000, a failure at 10000 sets 15000: the write waits from 10000 up to 14999
// and goes at 15000, or at 9999 if the clock went back.
bool BalanceWriter::Due(std::int64_t userId, std::int64_t nowMs) const {
    const auto waiting = retryAtMs_.find(userId);
    // A clock set back to before the failure does not hold the write for that long.
    return waiting == retryAtMs_.end() || nowMs >= waiting->second || nowMs < waiting->second - retryIntervalMs_;
}

std::vector<bool> BalanceWriter::Commit(std::span<const SeatWrite> writes, std::int64_t nowMs) {
    std::vector<accounts::ProgressWrite> requests;
    requests.reserve(writes.size());
    for (const SeatWrite& write : writes) {
        requests.push_back(Request(write));
    }
    std::vector<bool> written(writes.size(), false);
    std::vector<accounts::ProgressWriteResult> results;
    try {
        // A throw counts as nothing written: no stored value is marked, so the same changes are
        // worked out again next time.
        results = store_.WriteProgress(requests);
    } catch (const std::exception& failure) {
        Log("balances of " + std::to_string(writes.size()) + " players not written: " + failure.what());
        for (const SeatWrite& write : writes) {
            retryAtMs_[write.userId] = nowMs + retryIntervalMs_;
        }
        return written;
    }
    for (std::size_t i = 0; i < writes.size(); ++i) {
        written[i] = Apply(writes[i], results[i]);
        if (written[i]) {
            retryAtMs_.erase(writes[i].userId);
        } else {
            retryAtMs_[writes[i].userId] = nowMs + retryIntervalMs_;
        }
    }
    return written;
}

bool BalanceWriter::Apply(const SeatWrite& write, const accounts::ProgressWriteResult& result) {
    StoredProgress& stored = *write.stored;
    const std::string who = "user " + std::to_string(write.userId);
    bool whole = true;
    // Tested before the result, since Request sent a change of 0 here and an Ok would say nothing
    // about the table cash.
    if (write.owed.cash < 0) {
        Log("balance of " + who + " not written: table cash " + std::to_string(write.owed.cash) + " is below 0");
        whole = false;
    } else if (result.cash == BalanceStatus::Ok) {
        // Marks the table's figure, not the store's: with 500 marked, 650 at the table and 900 in
        // the store, the store goes to 1050 and 650 is marked.
        stored.cash = write.owed.cash;
    } else {
        Log("balance change " + std::to_string(write.owed.cash - stored.cash) + " of " + who +
            " not written: " + Why(result.cash));
        whole = false;
    }
    if (result.progress == accounts::UpdateStatus::Updated) {
        stored.level = write.owed.level;
        stored.exp = write.owed.exp;
    } else {
        // The store refuses a negative level or experience.
        Log("level " + std::to_string(write.owed.level) + " and experience " + std::to_string(write.owed.exp) + " of " +
            who + " not written: refused");
        whole = false;
    }
    return whole;
}

std::optional<std::int64_t> BalanceWriter::StoredBalance(std::int64_t userId) {
    try {
        // An unknown account and a failing store both give nothing, but only the failure is
        // logged.
        const auto account = store_.Find(userId);
        return account ? std::optional<std::int64_t>(account->cash) : std::nullopt;
    } catch (const std::exception& failure) {
        Log("balance of user " + std::to_string(userId) + " not read: " + failure.what());
        return std::nullopt;
    }
}

} // namespace server::tables
