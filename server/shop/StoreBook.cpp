/*
 * Keeps the store's catalogue and its credited purchases in SQLite, each method working inside a
 * transaction it begins on the account store. Credit looks up the product's coins, records the
 * order, raises the balance and the purchase count, then commits; its refusals return before the
 * commit. The two reading methods commit nothing. Rows are copied into plain structs, so the
 * results outlive the statement and the transaction.
 */
#include "server/shop/StoreBook.hpp"

#include "server/sqlite/SqliteError.hpp"

namespace server::shop {

std::vector<StoreProduct> StoreBook::Products(std::string_view appId, std::size_t limit) {
    auto transaction = store_.Begin();
    auto select = transaction.Connection().Prepare(
        "SELECT appId, productId, cash, price, title, description FROM storeProducts "
        "WHERE appId = ?1 ORDER BY position, productId LIMIT ?2");
    select.Bind(1, appId).Bind(2, static_cast<std::int64_t>(limit));
    std::vector<StoreProduct> products;
    while (select.Step()) {
        products.push_back({.appId = select.ColumnText(0),
                            .productId = select.ColumnText(1),
                            .cash = select.ColumnInt(2),
                            .price = select.ColumnInt(3),
                            .title = select.ColumnText(4),
                            .description = select.ColumnText(5)});
    }
    return products;
}

// A clash on a unique key replaces the whole row, so the position has to be given again even when
// just the price changes. Purchases already credited hold their own copy of the coins and do not
// follow the change.
void StoreBook::PutProduct(const StoreProduct& product, std::int64_t position) {
    auto transaction = store_.Begin();
    transaction.Connection()
        .Prepare(
            "INSERT OR REPLACE INTO storeProducts (appId, productId, cash, price, title, description, position) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, product.appId)
        .Bind(2, product.productId)
        .Bind(3, product.cash)
        .Bind(4, product.price)
        .Bind(5, product.title)
        .Bind(6, product.description)
        .Bind(7, position)
        .Run();
    transaction.Commit();
}

StoreCredit StoreBook::Credit(std::int64_t userId, const StorePurchase& purchase, std::int64_t nowMs) {
    auto transaction = store_.Begin();
    auto& connection = transaction.Connection();
    auto product = connection.Prepare("SELECT cash FROM storeProducts WHERE appId = ?1 AND productId = ?2");
    product.Bind(1, purchase.packageName).Bind(2, purchase.productId);
    if (!product.Step()) {
        return {.status = StoreCreditStatus::UnknownProduct};
    }
    const std::int64_t cash = product.ColumnInt(0);
    // Reset ends the read, after which the column can no longer be fetched, so the coins are
    // copied out first.
    product.Reset();
    // The insert itself is the duplicate test: a second receipt with the same order id hits the
    // unique key and is answered as AlreadyCredited, while other SQLite failures go on to the
    // caller.
    try {
        connection
            .Prepare(
                "INSERT INTO storePurchases (orderId, userId, appId, productId, cash, usedMs) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .Bind(1, purchase.orderId)
            .Bind(2, userId)
            .Bind(3, purchase.packageName)
            .Bind(4, purchase.productId)
            .Bind(5, cash)
            .Bind(6, nowMs)
            .Run();
    } catch (const sqlite::SqliteError& error) {
        if (error.IsUniqueViolation()) {
            return {.status = StoreCreditStatus::AlreadyCredited};
        }
        throw;
    }
    // The order row is already inserted here, so a refused credit must leave without Commit;
    // otherwise the order would count as used with no coins given.
    const accounts::BalanceResult credit = transaction.Credit(userId, cash);
    if (!credit.Ok()) {
        return {.status = StoreCreditStatus::CreditRefused};
    }
    static_cast<void>(transaction.CountPurchase(userId));
    // Credited is reported after the commit has succeeded; if Commit throws, the caller gets no
    // such answer.
    transaction.Commit();
    return {.status = StoreCreditStatus::Credited, .amount = cash, .balance = credit.balance};
}

std::vector<StorePurchaseRow> StoreBook::History(std::int64_t userId, std::size_t limit) {
    auto transaction = store_.Begin();
    // Purchases of the same millisecond are ordered by rowid: with usedMs 1000 in rows 7 and 8,
    // row 8 comes first.
    auto select = transaction.Connection().Prepare(
        "SELECT usedMs, cash FROM storePurchases WHERE userId = ?1 ORDER BY usedMs DESC, rowid DESC LIMIT ?2");
    select.Bind(1, userId).Bind(2, static_cast<std::int64_t>(limit));
    std::vector<StorePurchaseRow> rows;
    while (select.Step()) {
        rows.push_back({.usedMs = select.ColumnInt(0), .cash = select.ColumnInt(1)});
    }
    return rows;
}

} // namespace server::shop
