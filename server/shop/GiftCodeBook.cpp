/*
 * Trades a code for coins, with the limit on uses and the single use per account both decided from
 * the tables. Redeem looks for an earlier redemption, takes a use, writes the redemption and
 * credits the coins inside one transaction, and a return before Commit undoes whatever was done.
 */
#include "server/shop/GiftCodeBook.hpp"

namespace server::shop {

bool GiftCodeBook::Add(std::string_view code, std::int64_t cash, std::int64_t uses, std::int64_t nowMs) {
    // 0 uses is accepted: such a code is stored, but a redemption of it is answered with Unknown.
    if (code.empty() || code.size() > MaxCodeBytes || cash <= 0 || uses < 0) {
        return false;
    }
    auto transaction = store_.Begin();
    // An existing code keeps its coins and uses; the ignored insert counts no change, so the
    // result is false.
    transaction.Connection()
        .Prepare("INSERT OR IGNORE INTO giftCodes (code, cash, usesLeft, createdMs) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, code)
        .Bind(2, cash)
        .Bind(3, uses)
        .Bind(4, nowMs)
        .Run();
    const bool added = transaction.Connection().Changes() == 1;
    transaction.Commit();
    return added;
}

GiftRedemption GiftCodeBook::Redeem(std::int64_t userId, std::string_view code, std::int64_t nowMs) {
    if (code.empty() || code.size() > MaxCodeBytes) {
        return {.status = GiftCodeStatus::Unknown};
    }
    auto transaction = store_.Begin();
    auto& connection = transaction.Connection();
    // Looked up before a use is taken, so an account that already redeemed the code hears
    // UsedByAccount even when no uses are left.
    auto used = connection.Prepare("SELECT 1 FROM giftRedemptions WHERE code = ?1 AND userId = ?2");
    used.Bind(1, code).Bind(2, userId);
    if (used.Step()) {
        return {.status = GiftCodeStatus::UsedByAccount};
    }
    // One statement tests and lowers the count: at 1 it becomes 0 and the coins are returned, at 0
    // no row matches.
    auto take = connection.Prepare(
        "UPDATE giftCodes SET usesLeft = usesLeft - 1 WHERE code = ?1 AND usesLeft > 0 RETURNING cash");
    take.Bind(1, code);
    if (!take.Step()) {
        return {.status = GiftCodeStatus::Unknown};
    }
    const std::int64_t cash = take.ColumnInt(0);
    take.Run();
    // The coins are copied into the redemption, so History does not depend on the code's own row.
    connection.Prepare("INSERT INTO giftRedemptions (code, userId, cash, usedMs) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, code)
        .Bind(2, userId)
        .Bind(3, cash)
        .Bind(4, nowMs)
        .Run();
    const accounts::BalanceResult credit = transaction.Credit(userId, cash);
    if (!credit.Ok()) {
        return {.status = GiftCodeStatus::CreditRefused}; // rolled back: the use is not taken
    }
    transaction.Commit();
    return {.status = GiftCodeStatus::Redeemed, .amount = cash, .balance = credit.balance};
}

std::vector<GiftRedemptionRow> GiftCodeBook::History(std::int64_t userId, std::size_t limit) {
    auto transaction = store_.Begin();
    // The rowid puts redemptions of the same millisecond in a fixed order.
    auto select = transaction.Connection().Prepare(
        "SELECT usedMs, code, cash FROM giftRedemptions WHERE userId = ?1 ORDER BY usedMs DESC, rowid DESC LIMIT ?2");
    select.Bind(1, userId).Bind(2, static_cast<std::int64_t>(limit));
    std::vector<GiftRedemptionRow> rows;
    while (select.Step()) {
        rows.push_back({.usedMs = select.ColumnInt(0), .code = select.ColumnText(1), .cash = select.ColumnInt(2)});
    }
    return rows;
}

} // namespace server::shop
