/*
 * Stores check-ins by player and day, and reads the reward table whole or by count. Add lets the
 * table's primary key tell a first check-in from a repeat, so the caller needs no look-up before
 * it. Day, month and reward are stored as given: nothing here checks that the month is the day's
 * or that the reward matches a row of checkInRewards.
 */
#include "server/community/CheckIns.hpp"

namespace server::community {
namespace {

// Both reward selects must name count, cash and bonus in this order.
[[nodiscard]] CheckInReward ReadReward(const sqlite::SqliteStatement& row) {
    return {.count = static_cast<std::int32_t>(row.ColumnInt(0)), .cash = row.ColumnInt(1), .bonus = row.ColumnInt(2)};
}

} // namespace

std::vector<std::int64_t> CheckIns::DaysOfMonth(accounts::AccountStore::Transaction& transaction, std::int64_t userId,
                                                std::int64_t month) {
    // Filters on the stored month, not on the day, so Add must be given the month number that is
    // asked for here.
    auto select =
        transaction.Connection().Prepare("SELECT day FROM checkIns WHERE userId = ?1 AND month = ?2 ORDER BY day");
    select.Bind(1, userId).Bind(2, month);
    std::vector<std::int64_t> days;
    while (select.Step()) {
        days.push_back(select.ColumnInt(0));
    }
    return days;
}

bool CheckIns::Add(accounts::AccountStore::Transaction& transaction, std::int64_t userId, std::int64_t day,
                   std::int64_t month, std::int64_t reward, std::int64_t nowMs) {
    auto& connection = transaction.Connection();
    connection
        .Prepare(
            "INSERT INTO checkIns (userId, day, month, reward, createdMs) VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT (userId, day) DO NOTHING")
        .Bind(1, userId)
        .Bind(2, day)
        .Bind(3, month)
        .Bind(4, reward)
        .Bind(5, nowMs)
        .Run();
    // The insert changes one row, or none when the day's row exists, which then keeps its first
    // reward and time. Read this before any other write on the connection, which would replace the
    // count.
    return connection.Changes() == 1;
}

std::vector<CheckInReward> CheckIns::Rewards(accounts::AccountStore::Transaction& transaction) {
    auto select = transaction.Connection().Prepare("SELECT count, cash, bonus FROM checkInRewards ORDER BY count");
    std::vector<CheckInReward> rewards;
    while (select.Step()) {
        rewards.push_back(ReadReward(select));
    }
    return rewards;
}

std::optional<CheckInReward> CheckIns::RewardFor(accounts::AccountStore::Transaction& transaction, std::int32_t count) {
    auto select = transaction.Connection().Prepare("SELECT count, cash, bonus FROM checkInRewards WHERE count = ?1");
    select.Bind(1, std::int64_t{count});
    // Nothing for a count without a row, such as 0 or 32, which the table's CHECK rules out, or a
    // row the operators removed.
    return select.Step() ? std::optional(ReadReward(select)) : std::nullopt;
}

} // namespace server::community
