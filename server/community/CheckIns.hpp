#pragma once

#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace server::community {

// What the n-th check-in of a month gives: coins, and a chest of bonus coins on the reward
// table's milestone days (a bonus above 0).
struct CheckInReward {
    std::int32_t count = 0;
    std::int64_t cash = 0;
    std::int64_t bonus = 0;
};

// The daily check-ins (one per account and calendar day) and their reward table, which is
// data: the operators edit checkInRewards. Runs inside the caller's transaction; failures
// throw SqliteError.
class CheckIns final {
public:
    CheckIns() = delete;

    // The days of the month (calendar day numbers) the player checked in, in order.
    [[nodiscard]] static std::vector<std::int64_t> DaysOfMonth(accounts::AccountStore::Transaction& transaction,
                                                               std::int64_t userId, std::int64_t month);
    // Records the day's check-in with what it gave; false when the day was checked in already.
    [[nodiscard]] static bool Add(accounts::AccountStore::Transaction& transaction, std::int64_t userId,
                                  std::int64_t day, std::int64_t month, std::int64_t reward, std::int64_t nowMs);
    // The reward table by count, and one row of it.
    [[nodiscard]] static std::vector<CheckInReward> Rewards(accounts::AccountStore::Transaction& transaction);
    [[nodiscard]] static std::optional<CheckInReward> RewardFor(accounts::AccountStore::Transaction& transaction,
                                                                std::int32_t count);
};

} // namespace server::community
