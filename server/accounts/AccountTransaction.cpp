/*
 * Passes account reads and changes to the store's Locked methods, which rely on the mutex and SQL
 * transaction that Transact already holds. PhoneOwner instead queries the accounts table itself,
 * on the same connection, so it sees changes made earlier in the transaction.
 */
#include "server/accounts/AccountTransaction.hpp"

namespace server::accounts {

sqlite::SqliteConnection& AccountTransaction::Connection() { return store_.connection_; }

std::optional<Account> AccountTransaction::Find(std::int64_t id) { return store_.FindLocked(id); }

BalanceResult AccountTransaction::Credit(std::int64_t id, std::int64_t amount) {
    return store_.CreditLocked(id, amount);
}

std::optional<std::int64_t> AccountTransaction::PhoneOwner(std::string_view phone) {
    if (phone.empty()) {
        return std::nullopt; // every account without a verified number has this one
    }
    auto select = store_.connection_.Prepare("SELECT id FROM accounts WHERE phone = ?1 LIMIT 1");
    select.Bind(1, phone);
    return select.Step() ? std::optional(select.ColumnInt(0)) : std::nullopt;
}

UpdateStatus AccountTransaction::SetPhone(std::int64_t id, std::string_view phone) {
    return store_.SetPhoneLocked(id, phone);
}

} // namespace server::accounts
