#pragma once

#include "server/accounts/Account.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/sqlite/SqliteConnection.hpp"
#include "server/sqlite/SqliteTransaction.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace server::accounts {

// One open write transaction on the account file (AccountStore::Transact), for a part of the
// server that keeps its own tables in the same file: what it writes on Connection() and the
// account changes made here commit together or not at all. Valid only inside the work it was
// given to; the account rules hold as in the store.
class AccountTransaction {
public:
    AccountTransaction(const AccountTransaction&) = delete;
    AccountTransaction& operator=(const AccountTransaction&) = delete;

    // For the caller's own tables only: the accounts table is the store's.
    [[nodiscard]] sqlite::SqliteConnection& Connection();

    [[nodiscard]] std::optional<Account> Find(std::int64_t id);
    // As AccountStore::Credit.
    [[nodiscard]] BalanceResult Credit(std::int64_t id, std::int64_t amount);
    // The account whose verified telephone number this is, if any.
    [[nodiscard]] std::optional<std::int64_t> PhoneOwner(std::string_view phone);
    // As AccountStore::SetPhone.
    [[nodiscard]] UpdateStatus SetPhone(std::int64_t id, std::string_view phone);

private:
    friend class AccountStore;
    explicit AccountTransaction(AccountStore& store) : store_(store) {}

    AccountStore& store_;
};

template <class Work>
decltype(auto) AccountStore::Transact(Work&& work) {
    const std::lock_guard lock(mutex_);
    sqlite::SqliteTransaction transaction(connection_);
    AccountTransaction open(*this);
    if constexpr (std::is_void_v<std::invoke_result_t<Work&, AccountTransaction&>>) {
        work(open);
        transaction.Commit();
    } else {
        auto result = work(open);
        transaction.Commit();
        return result;
    }
}

} // namespace server::accounts
