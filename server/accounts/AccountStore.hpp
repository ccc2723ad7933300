#pragma once

#include "server/accounts/Account.hpp"
#include "server/accounts/PasswordHasher.hpp"
#include "server/sqlite/SqliteConnection.hpp"
#include "server/sqlite/SqliteTransaction.hpp"

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace server::accounts {

struct AccountStoreSettings {
    PasswordHashLimits hashLimits = PasswordHashLimits::Interactive();
    // What a new account starts with.
    std::int64_t startingCash = 100000;
    std::int32_t startingLevel = 1;
    std::string startingAvatar = "0";
    // Registrations refused once this many accounts were made on one device.
    std::int64_t maxAccountsPerDevice = 1000;
};

enum class RegisterStatus { Created, Invalid, NameTaken, DeviceLimit };
struct RegisterResult {
    RegisterStatus status = RegisterStatus::Invalid;
    Account account{}; // filled when Created
};

enum class ChangePasswordStatus { Changed, Invalid, WrongPassword, NoAccount };
enum class NicknameStatus { Updated, Invalid, SameAsUsername, NoAccount };
enum class UpdateStatus { Updated, Invalid, NoAccount };

enum class BalanceStatus { Ok, Invalid, NoAccount, Insufficient, Overflow };
struct BalanceResult {
    BalanceStatus status = BalanceStatus::Invalid;
    std::int64_t balance = 0; // the new balance when Ok
    [[nodiscard]] bool Ok() const { return status == BalanceStatus::Ok; }
};

// One player's play to write: a balance change (a credit above 0, a debit the balance must
// cover below 0, nothing at 0) and, when given, the level and experience as they are.
struct ProgressWrite {
    std::int64_t userId = 0;
    std::int64_t cashChange = 0;
    std::optional<std::int32_t> level;
    std::int64_t exp = 0; // written with the level
};
struct ProgressWriteResult {
    BalanceStatus cash = BalanceStatus::Ok;        // Ok also for no change
    UpdateStatus progress = UpdateStatus::Updated; // Updated also when no level was given
};

// The accounts of the local server in one SQLite file. Every input text is checked with
// AccountRules before it is stored, and reaches SQL only as a bound parameter.
//
// Passwords are kept only as Argon2id hashes; the login replies carry a session token
// instead (StartSession), of which only a digest is kept. Balances never go negative or
// past INT64_MAX: each change is one conditional UPDATE, so concurrent changes are atomic.
//
// Thread-safe: one connection behind a mutex; password hashing runs outside it. Database
// failures (I/O, full disk, corrupt file) throw sqlite::SqliteError; refusals that follow
// from the input come back in the results.
class AccountStore {
public:
    class Transaction;

    // Opens or creates the database file (":memory:" for a private in-memory one) and brings
    // its schema up to date. Throws on a file it cannot open or a newer schema.
    explicit AccountStore(const std::string& path, AccountStoreSettings settings = {});

    // A new account with a password. Invalid: a name or password breaking the account rule,
    // equal name and password, or a bad device id.
    [[nodiscard]] RegisterResult Register(std::string_view username, std::string_view password,
                                          std::string_view deviceId);
    // The account when the name exists and the password verifies; nullopt otherwise.
    [[nodiscard]] std::optional<Account> Login(std::string_view username, std::string_view password);
    // The account bound to the device, made on first use under a generated name; nullopt for
    // an invalid device id.
    [[nodiscard]] std::optional<Account> QuickLogin(std::string_view deviceId);

    [[nodiscard]] std::optional<Account> Find(std::int64_t id);
    [[nodiscard]] std::optional<Account> FindByName(std::string_view username);

    // A fresh session token for the account; the previous one stops verifying. nullopt when
    // there is no such account.
    [[nodiscard]] std::optional<std::string> StartSession(std::int64_t id);
    // Whether the token is the account's current session token.
    [[nodiscard]] bool VerifySession(std::string_view username, std::string_view token);

    // The old password must verify (accounts made by quick login have none, so they cannot
    // change it); the new one must pass the account rule and differ from the name.
    [[nodiscard]] ChangePasswordStatus ChangePassword(std::int64_t id, std::string_view oldPassword,
                                                      std::string_view newPassword);
    [[nodiscard]] NicknameStatus SetNickname(std::int64_t id, std::string_view nickname);
    // A built-in avatar number.
    [[nodiscard]] UpdateStatus SetAvatar(std::int64_t id, std::string_view avatar);
    // A verified telephone number, or the empty text to clear it.
    [[nodiscard]] UpdateStatus SetPhone(std::int64_t id, std::string_view phone);

    // Takes the amount when the balance covers it (Insufficient otherwise). Amounts are >= 0.
    [[nodiscard]] BalanceResult TryDebit(std::int64_t id, std::int64_t amount);
    // Adds the amount unless the balance would pass INT64_MAX (Overflow).
    [[nodiscard]] BalanceResult Credit(std::int64_t id, std::int64_t amount);
    [[nodiscard]] BalanceResult SetBalance(std::int64_t id, std::int64_t balance);
    // Credits the amount once per day number (the caller's clock): the new balance when given,
    // nullopt when already given for that day, or when there is nothing or no room to give.
    [[nodiscard]] std::optional<std::int64_t> TryDailyBonus(std::int64_t id, std::int64_t day, std::int64_t amount);

    [[nodiscard]] UpdateStatus SetProgress(std::int64_t id, std::int32_t level, std::int64_t exp);
    // Every write in one transaction, so a crash keeps all of them or none: the tables' play
    // of one server step goes in one commit. A refused part (as TryDebit, Credit and
    // SetProgress refuse) comes back in its result, one per write in order, and leaves that
    // part as it was; a database failure throws and writes nothing.
    [[nodiscard]] std::vector<ProgressWriteResult> WriteProgress(std::span<const ProgressWrite> writes);
    // Adds to the online time, saturating at INT64_MAX.
    [[nodiscard]] UpdateStatus AddOnlineTime(std::int64_t id, std::int64_t milliseconds);

    // A write transaction for a caller that keeps its own tables in this database (the shop,
    // the community, the card rooms): its records and the balance changes it makes through the
    // transaction commit together.
    [[nodiscard]] Transaction Begin();

private:
    struct Credentials {
        std::int64_t id = 0;
        std::string username;
        std::optional<std::string> passwordHash;
    };
    [[nodiscard]] std::optional<Account> FindLocked(std::int64_t id);
    [[nodiscard]] std::optional<Credentials> CredentialsByNameLocked(std::string_view username);
    [[nodiscard]] std::optional<Credentials> CredentialsByIdLocked(std::int64_t id);
    [[nodiscard]] static std::optional<Credentials> ReadCredentials(sqlite::SqliteStatement& select);
    [[nodiscard]] std::optional<RegisterStatus> RegisterRefusalLocked(std::string_view username,
                                                                      std::string_view deviceId);
    [[nodiscard]] bool ExistsLocked(std::int64_t id);
    // Runs an UPDATE .. RETURNING cash; `refused` is the status when the account exists but
    // the statement's condition kept its balance.
    [[nodiscard]] BalanceResult BalanceUpdateLocked(sqlite::SqliteStatement& update, std::int64_t id,
                                                    BalanceStatus refused);
    [[nodiscard]] UpdateStatus TextUpdateLocked(std::string_view sql, std::int64_t id, std::string_view text);
    [[nodiscard]] BalanceResult DebitLocked(std::int64_t id, std::int64_t amount);
    [[nodiscard]] BalanceResult CreditLocked(std::int64_t id, std::int64_t amount);
    [[nodiscard]] UpdateStatus SetProgressLocked(std::int64_t id, std::int32_t level, std::int64_t exp);
    [[nodiscard]] UpdateStatus SetPhoneLocked(std::int64_t id, std::string_view phone);
    [[nodiscard]] Account CreateQuickAccountLocked(std::string_view deviceId);

    AccountStoreSettings settings_;
    PasswordHasher hasher_;
    std::mutex mutex_;
    sqlite::SqliteConnection connection_;
};

// One write transaction on the account database, with the store's lock held for its whole
// life: what the caller writes through Connection and the balance changes made here commit
// together (Commit) or not at all (destroyed without Commit, for instance by a throw). Every
// other use of the store waits meanwhile, so keep it short, and call nothing else of the
// store while it lives (the lock is not recursive). Failures throw sqlite::SqliteError.
class AccountStore::Transaction {
public:
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // For the caller's own tables; every value through the statements' Bind.
    [[nodiscard]] sqlite::SqliteConnection& Connection() { return store_.connection_; }
    // As AccountStore::TryDebit and Credit, inside this transaction.
    [[nodiscard]] BalanceResult TryDebit(std::int64_t id, std::int64_t amount);
    [[nodiscard]] BalanceResult Credit(std::int64_t id, std::int64_t amount);
    // The account's counters of the login reply: the total topped up with cards ("cardin",
    // saturating at INT64_MAX) and the store purchases made ("iap", saturating at INT32_MAX).
    [[nodiscard]] UpdateStatus AddCardIn(std::int64_t id, std::int64_t amount);
    [[nodiscard]] UpdateStatus CountPurchase(std::int64_t id);
    // As AccountStore::Find and SetPhone, inside this transaction.
    [[nodiscard]] std::optional<Account> Find(std::int64_t id) { return store_.FindLocked(id); }
    [[nodiscard]] UpdateStatus SetPhone(std::int64_t id, std::string_view phone);
    // The account whose verified telephone number this is, if any.
    [[nodiscard]] std::optional<std::int64_t> PhoneOwner(std::string_view phone);
    void Commit() { transaction_.Commit(); }

private:
    friend class AccountStore;
    explicit Transaction(AccountStore& store);

    AccountStore& store_;
    std::unique_lock<std::mutex> lock_;
    sqlite::SqliteTransaction transaction_;
};

} // namespace server::accounts
