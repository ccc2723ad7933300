#include "server/tables/BalanceWriter.hpp"

#include "server/tables/TablesLog.hpp"

#include <exception>
#include <string>

namespace server::tables {

using accounts::BalanceResult;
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

} // namespace

bool BalanceWriter::Write(std::int64_t userId, StoredProgress& stored, const RozIz::Libs::Player& player) {
    return WriteValues(userId, stored, {player.Cash, player.Level, player.Exp});
}

bool BalanceWriter::WriteValues(std::int64_t userId, StoredProgress& stored, const StoredProgress& owed) {
    // Both parts are tried: a refused balance must not hold back the level.
    const bool cash = WriteCash(userId, stored, owed.cash);
    const bool progress = WriteProgress(userId, stored, owed.level, owed.exp);
    return cash && progress;
}

bool BalanceWriter::WriteOnLeave(std::int64_t userId, StoredProgress stored, const RozIz::Libs::Player& player) {
    const StoredProgress owed{player.Cash, player.Level, player.Exp};
    if (WriteValues(userId, stored, owed)) {
        return true;
    }
    Log("user " + std::to_string(userId) + " left with a write owed: kept and tried again");
    unwritten_.insert_or_assign(userId, Unwritten{stored, owed});
    return false;
}

void BalanceWriter::RetryUnwritten() {
    for (auto entry = unwritten_.begin(); entry != unwritten_.end();) {
        entry = WriteValues(entry->first, entry->second.stored, entry->second.owed) ? unwritten_.erase(entry)
                                                                                    : std::next(entry);
    }
}

bool BalanceWriter::Settle(std::int64_t userId) {
    const auto found = unwritten_.find(userId);
    if (found == unwritten_.end()) {
        return true;
    }
    if (!WriteValues(userId, found->second.stored, found->second.owed)) {
        return false;
    }
    unwritten_.erase(found);
    return true;
}

bool BalanceWriter::WriteCash(std::int64_t userId, StoredProgress& stored, std::int64_t cash) {
    if (cash == stored.cash) {
        return true;
    }
    const std::string who = "user " + std::to_string(userId);
    if (cash < 0) {
        Log("balance of " + who + " not written: table cash " + std::to_string(cash) + " is below 0");
        return false;
    }
    // Both are at least 0, so the difference and its negation fit.
    const std::int64_t change = cash - stored.cash;
    try {
        const BalanceResult result = change > 0 ? store_.Credit(userId, change) : store_.TryDebit(userId, -change);
        if (!result.Ok()) {
            Log("balance change " + std::to_string(change) + " of " + who + " not written: " + Why(result.status));
            return false;
        }
    } catch (const std::exception& failure) {
        Log("balance change " + std::to_string(change) + " of " + who + " not written: " + failure.what());
        return false;
    }
    stored.cash = cash;
    return true;
}

bool BalanceWriter::WriteProgress(std::int64_t userId, StoredProgress& stored, std::int32_t level, std::int64_t exp) {
    if (level == stored.level && exp == stored.exp) {
        return true;
    }
    const std::string who = "user " + std::to_string(userId);
    try {
        // The store refuses a negative level or experience.
        if (store_.SetProgress(userId, level, exp) != accounts::UpdateStatus::Updated) {
            Log("level " + std::to_string(level) + " and experience " + std::to_string(exp) + " of " + who +
                " not written: refused");
            return false;
        }
    } catch (const std::exception& failure) {
        Log("level of " + who + " not written: " + failure.what());
        return false;
    }
    stored.level = level;
    stored.exp = exp;
    return true;
}

std::optional<std::int64_t> BalanceWriter::StoredBalance(std::int64_t userId) {
    try {
        const auto account = store_.Find(userId);
        return account ? std::optional<std::int64_t>(account->cash) : std::nullopt;
    } catch (const std::exception& failure) {
        Log("balance of user " + std::to_string(userId) + " not read: " + failure.what());
        return std::nullopt;
    }
}

} // namespace server::tables
