/*
 * Moves coins out of a balance against a promised card, and back again on a cancel. Hold debits
 * and inserts a pending row; from there either Cancel refunds it or Complete attaches the card.
 * Both look for the pending status in their UPDATE, so whichever commits first wins and the other
 * finds no row. Debits and credits share the row's transaction, which has no effect unless Commit
 * is reached.
 */
#include "server/shop/ExchangeBook.hpp"

namespace server::shop {

namespace {

// These numbers are stored in the table and read back by a cast in History, so changing an
// enumerator's value would change the meaning of existing rows.
[[nodiscard]] std::int64_t Wire(ExchangeStatus status) { return static_cast<std::int64_t>(status); }

} // namespace

ExchangeHold ExchangeBook::Hold(std::int64_t userId, Telco telco, std::int64_t amount, std::int64_t price,
                                std::int64_t nowMs) {
    // Checked before the debit, so a zero or negative price never reaches the balance.
    if (amount <= 0 || price <= 0) {
        return {.status = accounts::BalanceStatus::Invalid};
    }
    auto transaction = store_.Begin();
    // The debit comes first: when it is refused, no row has been inserted. With 50000 coins and a
    // price of 30000, the row is added and 20000 is returned as the balance.
    const accounts::BalanceResult debit = transaction.TryDebit(userId, price);
    if (!debit.Ok()) {
        return {.status = debit.status};
    }
    transaction.Connection()
        .Prepare(
            "INSERT INTO exchanges (userId, telco, amount, price, status, createdMs, updatedMs) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6)")
        .Bind(1, userId)
        .Bind(2, TelcoName(telco))
        .Bind(3, amount)
        .Bind(4, price)
        .Bind(5, Wire(ExchangeStatus::Pending))
        .Bind(6, nowMs)
        .Run();
    const std::int64_t id = transaction.Connection().LastInsertId();
    transaction.Commit();
    return {.status = accounts::BalanceStatus::Ok, .id = id, .balance = debit.balance};
}

ExchangeCancel ExchangeBook::Cancel(std::int64_t userId, std::int64_t id, std::int64_t price, std::int64_t nowMs) {
    auto transaction = store_.Begin();
    // The caller's price has to equal the stored one, so a request cannot name a larger refund
    // than was held. After one cancel the status is no longer pending, and a repeat is Refused.
    auto update = transaction.Connection().Prepare(
        "UPDATE exchanges SET status = ?1, updatedMs = ?2 "
        "WHERE id = ?3 AND userId = ?4 AND price = ?5 AND status = ?6 RETURNING price");
    update.Bind(1, Wire(ExchangeStatus::Refunded))
        .Bind(2, nowMs)
        .Bind(3, id)
        .Bind(4, userId)
        .Bind(5, price)
        .Bind(6, Wire(ExchangeStatus::Pending));
    if (!update.Step()) {
        return {.status = ExchangeCancelStatus::Refused};
    }
    update.Run();
    const accounts::BalanceResult credit = transaction.Credit(userId, price);
    if (!credit.Ok()) {
        // The uncommitted status change is dropped with the transaction, so the exchange stays
        // pending and can be cancelled later.
        return {.status = ExchangeCancelStatus::CreditRefused};
    }
    transaction.Commit();
    return {.status = ExchangeCancelStatus::Refunded, .balance = credit.balance};
}

bool ExchangeBook::Complete(std::int64_t id, std::string_view serial, std::string_view cardNumber, std::int64_t nowMs) {
    auto transaction = store_.Begin();
    transaction.Connection()
        .Prepare(
            "UPDATE exchanges SET status = ?1, serial = ?2, cardNumber = ?3, updatedMs = ?4 "
            "WHERE id = ?5 AND status = ?6")
        .Bind(1, Wire(ExchangeStatus::Done))
        .Bind(2, serial)
        .Bind(3, cardNumber)
        .Bind(4, nowMs)
        .Bind(5, id)
        .Bind(6, Wire(ExchangeStatus::Pending))
        .Run();
    // No balance moves here, since Hold already took the price. 0 changes means an unknown id or
    // an exchange already closed.
    const bool completed = transaction.Connection().Changes() == 1;
    transaction.Commit();
    return completed;
}

std::vector<ExchangeRow> ExchangeBook::History(std::int64_t userId, std::size_t limit) {
    auto transaction = store_.Begin();
    auto select = transaction.Connection().Prepare(
        "SELECT id, createdMs, telco, amount, price, status, serial, cardNumber FROM exchanges "
        "WHERE userId = ?1 ORDER BY id DESC LIMIT ?2");
    select.Bind(1, userId).Bind(2, static_cast<std::int64_t>(limit));
    std::vector<ExchangeRow> rows;
    while (select.Step()) {
        rows.push_back({.id = select.ColumnInt(0),
                        .createdMs = select.ColumnInt(1),
                        .telco = select.ColumnText(2),
                        .amount = select.ColumnInt(3),
                        .price = select.ColumnInt(4),
                        .status = static_cast<ExchangeStatus>(select.ColumnInt(5)),
                        .serial = select.ColumnText(6),
                        .cardNumber = select.ColumnText(7)});
    }
    return rows;
}

} // namespace server::shop
