#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/shop/StorePurchase.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server::shop {

// One coin pack of the store: a product id of the application's store listing.
struct StoreProduct {
    std::string appId; // the application package the product belongs to
    std::string productId;
    std::int64_t cash = 0;  // coins credited
    std::int64_t price = 0; // what the store charges, VND, as shown
    std::string title;
    std::string description;
};

enum class StoreCreditStatus {
    Credited,
    UnknownProduct,  // no product of that id for that package
    AlreadyCredited, // the order was credited before (to anyone)
    CreditRefused,   // the balance would overflow (or the account is gone): nothing changed
};

struct StoreCredit {
    StoreCreditStatus status = StoreCreditStatus::UnknownProduct;
    std::int64_t amount = 0;  // when Credited
    std::int64_t balance = 0; // after the credit, when Credited
};

// One credited purchase of the recharge history, newest first.
struct StorePurchaseRow {
    std::int64_t usedMs = 0;
    std::int64_t cash = 0;
};

// The store's products (`storeProducts`, operator data
// ordered by its `position`) and the purchases credited (`storePurchases`, one row per order
// id, so an order is credited once whoever sends it). Failures throw sqlite::SqliteError.
// Thread-safe as the store is.
class StoreBook {
public:
    explicit StoreBook(accounts::AccountStore& store) : store_(store) {}

    // The products of the application, in catalogue order, at most `limit`.
    [[nodiscard]] std::vector<StoreProduct> Products(std::string_view appId, std::size_t limit);
    // Adds or replaces a product at the catalogue position.
    void PutProduct(const StoreProduct& product, std::int64_t position);
    // Credits a verified purchase: the product's coins, the order recorded and the account's
    // purchase count raised, in one transaction.
    [[nodiscard]] StoreCredit Credit(std::int64_t userId, const StorePurchase& purchase, std::int64_t nowMs);
    // The account's latest credited purchases, at most `limit`.
    [[nodiscard]] std::vector<StorePurchaseRow> History(std::int64_t userId, std::size_t limit);

private:
    accounts::AccountStore& store_;
};

} // namespace server::shop
