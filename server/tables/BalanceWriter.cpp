#include "server/tables/BalanceWriter.hpp"

#include "platform/log/Log.hpp"

#include <exception>
#include <string>

namespace server::tables {

using accounts::BalanceResult;
using accounts::BalanceStatus;

namespace {

void Log(const std::string& line) { platform::log::Debug("tables: " + line); }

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
    // Both parts are tried: a refused balance must not hold back the level.
    const bool cash = WriteCash(userId, stored, player.Cash);
    const bool progress = WriteProgress(userId, stored, player.Level, player.Exp);
    return cash && progress;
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
