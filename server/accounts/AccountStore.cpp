/*
 * Turns account operations into SQL statements on one shared connection, and their row counts or
 * returned rows into status values. Public methods take the mutex and then run SQL directly or
 * through helpers ending in Locked, which expect the mutex to be held already; Transaction holds
 * it for its whole life and calls the same helpers, so both routes apply the same rules. Register,
 * Login and ChangePassword copy what they need under the lock, release it for the password hash,
 * then lock again, so the later step must allow for changes made in between. LastInsertId and
 * Changes belong to the connection, so they are read under the same lock as the statement they
 * describe.
 */
#include "server/accounts/AccountStore.hpp"

#include "server/accounts/AccountRules.hpp"
#include "server/accounts/AccountSchema.hpp"
#include "server/accounts/SessionToken.hpp"
#include "server/sqlite/SqliteError.hpp"
#include "server/sqlite/SqliteTransaction.hpp"

#include <sodium.h>

#include <array>
#include <chrono>
#include <limits>
#include <stdexcept>

namespace server::accounts {
namespace {

using sqlite::SqliteError;
using sqlite::SqliteStatement;
using sqlite::SqliteTransaction;

// Bound as a parameter where a sum could pass the integer range, so the limit is tested inside the
// UPDATE itself.
constexpr std::int64_t MaxInt64 = std::numeric_limits<std::int64_t>::max();
// Longer tokens are turned away before the database is read or a digest is computed.
constexpr std::size_t MaxTokenBytes = 256;
constexpr int GuestNameAttempts = 8;

// The order here is the index order ReadAccount uses, so a column added or moved must change in
// both. The trailing space lets callers append their WHERE clause directly.
constexpr const char* AccountColumns =
    "SELECT id, username, nickname, avatar, phone, cash, level, exp, iap, cardIn, onlineTimeMs FROM accounts ";

// The statement must be standing on a row of an AccountColumns query, that is, after a Step that
// returned true.
[[nodiscard]] Account ReadAccount(const SqliteStatement& row) {
    return Account{
        .id = row.ColumnInt(0),
        .username = row.ColumnText(1),
        .nickname = row.ColumnText(2),
        .avatar = row.ColumnText(3),
        .phone = row.ColumnText(4),
        .cash = row.ColumnInt(5),
        .level = static_cast<std::int32_t>(row.ColumnInt(6)),
        .exp = row.ColumnInt(7),
        .iap = static_cast<std::int32_t>(row.ColumnInt(8)),
        .cardIn = row.ColumnInt(9),
        .onlineTimeMs = row.ColumnInt(10),
    };
}

// Wall-clock milliseconds since the Unix epoch. The value can step back when the system clock is
// adjusted, so it suits a creation stamp and not the measuring of intervals.
[[nodiscard]] std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// "guest" and ten random hex digits: passes the account rule like any typed name.
[[nodiscard]] std::string GuestName() {
    // Five bytes give 10 hex digits, and the extra array element holds the terminating NUL that
    // sodium_bin2hex writes. With "guest" the name has 15 characters, within the 6 to 26 the
    // account rule allows.
    std::array<unsigned char, 5> random{};
    randombytes_buf(random.data(), random.size());
    std::array<char, random.size() * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), random.data(), random.size());
    return "guest" + std::string(hex.data());
}

} // namespace

// Members are initialized in the order the class declares them, so settings_ is filled first and
// hasher_ must read settings_.hashLimits, not the parameter that was just moved from.
AccountStore::AccountStore(const std::string& path, AccountStoreSettings settings)
    : settings_(std::move(settings)), hasher_(settings_.hashLimits), connection_(path) {
    AccountSchema::Apply(connection_);
}

// Creates the account in two locked phases with the hash between them. The first phase only saves
// work; the second, inside a transaction, decides.
RegisterResult AccountStore::Register(std::string_view username, std::string_view password, std::string_view deviceId) {
    if (!AccountRules::IsAccountText(username) || !AccountRules::IsAccountText(password) || username == password ||
        !AccountRules::IsDeviceId(deviceId)) {
        return {.status = RegisterStatus::Invalid};
    }
    {
        // Refusing before hashing keeps repeated attempts cheap; the insert checks again.
        const std::lock_guard lock(mutex_);
        if (const auto refusal = RegisterRefusalLocked(username, deviceId)) {
            return {.status = *refusal};
        }
    }
    const std::string hash = hasher_.Hash(password); // slow by design: outside the lock

    // The lock is declared before the transaction, so on an early return or a throw the
    // transaction is undone first and the mutex is released after it.
    const std::lock_guard lock(mutex_);
    SqliteTransaction transaction(connection_);
    if (const auto refusal = RegisterRefusalLocked(username, deviceId)) {
        return {.status = *refusal}; // taken while this request hashed
    }
    // quickLoginDevice is left out and stays NULL. SQLite's UNIQUE accepts many NULLs, and
    // QuickLogin's lookup by device never matches such a row.
    connection_
        .Prepare(
            "INSERT INTO accounts (username, passwordHash, deviceId, avatar, cash, level, createdMs) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, username)
        .Bind(2, hash)
        .Bind(3, deviceId)
        .Bind(4, settings_.startingAvatar)
        .Bind(5, settings_.startingCash)
        .Bind(6, settings_.startingLevel)
        .Bind(7, NowMs())
        .Run();
    // Read back on the same connection, which already sees its own uncommitted row, so the reply
    // includes the values the table filled in by default.
    auto account = FindLocked(connection_.LastInsertId());
    transaction.Commit();
    return {.status = RegisterStatus::Created, .account = std::move(account).value()};
}

// The name is tested first, so a taken name on a full device reports NameTaken. Needs the lock,
// and its answer holds only until the lock is released.
std::optional<RegisterStatus> AccountStore::RegisterRefusalLocked(std::string_view username,
                                                                  std::string_view deviceId) {
    if (CredentialsByNameLocked(username)) {
        return RegisterStatus::NameTaken;
    }
    auto count = connection_.Prepare("SELECT COUNT(*) FROM accounts WHERE deviceId = ?1");
    count.Bind(1, deviceId);
    // With a limit of 1000, a device with 999 accounts may add one more and a device with 1000 is
    // refused. Quick login accounts count too, as they also store deviceId.
    if (count.Step() && count.ColumnInt(0) >= settings_.maxAccountsPerDevice) {
        return RegisterStatus::DeviceLimit;
    }
    return std::nullopt;
}

// Every refusal returns the same nullopt, so the caller cannot tell an unknown name from a wrong
// password.
std::optional<Account> AccountStore::Login(std::string_view username, std::string_view password) {
    if (!AccountRules::IsAccountText(username) || !AccountRules::IsAccountText(password)) {
        return std::nullopt;
    }
    std::optional<Credentials> credentials;
    {
        const std::lock_guard lock(mutex_);
        credentials = CredentialsByNameLocked(username);
    }
    // The order matters: each test makes the next dereference valid. An account made by quick
    // login has no hash and so cannot be entered by password.
    if (!credentials || !credentials->passwordHash || !hasher_.Verify(*credentials->passwordHash, password)) {
        return std::nullopt;
    }
    const std::lock_guard lock(mutex_);
    // Read again after the slow verification, so the balance and the other fields returned are
    // current and not those from before the hash.
    return FindLocked(credentials->id);
}

std::optional<Account> AccountStore::QuickLogin(std::string_view deviceId) {
    if (!AccountRules::IsDeviceId(deviceId)) {
        return std::nullopt;
    }
    // Lookup and insert share one lock and one transaction, so two simultaneous first logins from
    // a device end in one account: the second finds the row the first made.
    const std::lock_guard lock(mutex_);
    SqliteTransaction transaction(connection_);
    auto bound = connection_.Prepare(std::string(AccountColumns) + "WHERE quickLoginDevice = ?1");
    bound.Bind(1, deviceId);
    Account account = bound.Step() ? ReadAccount(bound) : CreateQuickAccountLocked(deviceId);
    transaction.Commit();
    return account;
}

// Runs inside QuickLogin's transaction. The device is bound to both deviceId and quickLoginDevice
// through ?2, and passwordHash stays NULL.
Account AccountStore::CreateQuickAccountLocked(std::string_view deviceId) {
    for (int attempt = 0; attempt < GuestNameAttempts; ++attempt) {
        try {
            connection_
                .Prepare(
                    "INSERT INTO accounts (username, deviceId, quickLoginDevice, avatar, cash, level, createdMs) "
                    "VALUES (?1, ?2, ?2, ?3, ?4, ?5, ?6)")
                .Bind(1, GuestName())
                .Bind(2, deviceId)
                .Bind(3, settings_.startingAvatar)
                .Bind(4, settings_.startingCash)
                .Bind(5, settings_.startingLevel)
                .Bind(6, NowMs())
                .Run();
            return FindLocked(connection_.LastInsertId()).value();
        } catch (const SqliteError& error) {
            // SQLite undoes only the failed INSERT and leaves the transaction open, so the loop
            // can try again in it. Other errors would not be cured by a new name and go to the
            // caller.
            if (!error.IsUniqueViolation()) {
                throw;
            }
            // The generated name was taken (the device cannot be: it was looked up in this
            // transaction); draw another.
        }
    }
    // Leaving by this throw also ends QuickLogin's transaction without a commit.
    throw std::runtime_error("no free guest name found");
}

std::optional<Account> AccountStore::Find(std::int64_t id) {
    const std::lock_guard lock(mutex_);
    return FindLocked(id);
}

std::optional<Account> AccountStore::FindByName(std::string_view username) {
    const std::lock_guard lock(mutex_);
    auto select = connection_.Prepare(std::string(AccountColumns) + "WHERE username = ?1");
    select.Bind(1, username);
    return select.Step() ? std::optional(ReadAccount(select)) : std::nullopt;
}

// Only the digest is written, so the returned string is the one chance to hand the token to the
// client. Writing it replaces the earlier digest, which leaves one valid session per account.
std::optional<std::string> AccountStore::StartSession(std::int64_t id) {
    std::string token = SessionToken::Generate();
    const auto digest = SessionToken::DigestOf(token);
    const std::lock_guard lock(mutex_);
    connection_.Prepare("UPDATE accounts SET sessionHash = ?1 WHERE id = ?2").Bind(1, digest).Bind(2, id).Run();
    // No row matched the id, so the token was stored nowhere and is dropped.
    if (connection_.Changes() == 0) {
        return std::nullopt;
    }
    return token;
}

bool AccountStore::VerifySession(std::string_view username, std::string_view token) {
    if (token.empty() || token.size() > MaxTokenBytes) {
        return false;
    }
    std::vector<unsigned char> stored;
    {
        const std::lock_guard lock(mutex_);
        auto select = connection_.Prepare("SELECT sessionHash FROM accounts WHERE username = ?1");
        select.Bind(1, username);
        // Step must succeed before a column is read. A NULL digest means that no session was ever
        // started for this account.
        if (!select.Step() || select.ColumnIsNull(0)) {
            return false;
        }
        // Copied out so that the comparison can run after the lock is released.
        stored = select.ColumnBlob(0);
    }
    return SessionToken::Matches(stored, token);
}

// Checks run from cheap to costly: the new password's form, the account, the old password's hash.
// The UPDATE then repeats the verified hash as its condition, because the lock was free during
// hashing.
ChangePasswordStatus AccountStore::ChangePassword(std::int64_t id, std::string_view oldPassword,
                                                  std::string_view newPassword) {
    if (!AccountRules::IsAccountText(newPassword)) {
        return ChangePasswordStatus::Invalid;
    }
    std::optional<Credentials> credentials;
    {
        const std::lock_guard lock(mutex_);
        credentials = CredentialsByIdLocked(id);
    }
    if (!credentials) {
        return ChangePasswordStatus::NoAccount;
    }
    // Must wait until the credentials are read, since only the id is passed in and the name comes
    // from the database.
    if (newPassword == credentials->username) {
        return ChangePasswordStatus::Invalid;
    }
    // An old password that breaks the account rule can never have been stored, so it is refused
    // without the cost of a hash.
    if (!credentials->passwordHash || !AccountRules::IsAccountText(oldPassword) ||
        !hasher_.Verify(*credentials->passwordHash, oldPassword)) {
        return ChangePasswordStatus::WrongPassword;
    }
    const std::string newHash = hasher_.Hash(newPassword);
    const std::lock_guard lock(mutex_);
    // Only over the hash that was verified: a change that won meanwhile is not overwritten.
    connection_.Prepare("UPDATE accounts SET passwordHash = ?1 WHERE id = ?2 AND passwordHash = ?3")
        .Bind(1, newHash)
        .Bind(2, id)
        .Bind(3, *credentials->passwordHash)
        .Run();
    // No changed row means the stored hash is no longer the verified one. For two changes from the
    // same old password, the first to write gets Changed and the other WrongPassword.
    return connection_.Changes() == 1 ? ChangePasswordStatus::Changed : ChangePasswordStatus::WrongPassword;
}

NicknameStatus AccountStore::SetNickname(std::int64_t id, std::string_view nickname) {
    const std::lock_guard lock(mutex_);
    const auto credentials = CredentialsByIdLocked(id);
    if (!credentials) {
        return NicknameStatus::NoAccount;
    }
    // Compared before the nickname rule, so a user named "abc.def" who enters that name gets
    // SameAsUsername, although the dot alone would make it Invalid.
    if (nickname == credentials->username) {
        return NicknameStatus::SameAsUsername;
    }
    if (!AccountRules::IsNickname(nickname)) {
        return NicknameStatus::Invalid;
    }
    connection_.Prepare("UPDATE accounts SET nickname = ?1 WHERE id = ?2").Bind(1, nickname).Bind(2, id).Run();
    return NicknameStatus::Updated;
}

UpdateStatus AccountStore::SetAvatar(std::int64_t id, std::string_view avatar) {
    if (!AccountRules::IsBuiltInAvatar(avatar)) {
        return UpdateStatus::Invalid;
    }
    const std::lock_guard lock(mutex_);
    return TextUpdateLocked("UPDATE accounts SET avatar = ?1 WHERE id = ?2", id, avatar);
}

UpdateStatus AccountStore::SetPhone(std::int64_t id, std::string_view phone) {
    const std::lock_guard lock(mutex_);
    return SetPhoneLocked(id, phone);
}

// Empty text skips the digit rule because it is how a number is cleared; "1234567", with 7 digits,
// is Invalid.
UpdateStatus AccountStore::SetPhoneLocked(std::int64_t id, std::string_view phone) {
    if (!phone.empty() && !AccountRules::IsPhoneNumber(phone)) {
        return UpdateStatus::Invalid;
    }
    return TextUpdateLocked("UPDATE accounts SET phone = ?1 WHERE id = ?2", id, phone);
}

BalanceResult AccountStore::TryDebit(std::int64_t id, std::int64_t amount) {
    const std::lock_guard lock(mutex_);
    return DebitLocked(id, amount);
}

// A negative amount must be stopped here: subtracting it would raise the balance.
BalanceResult AccountStore::DebitLocked(std::int64_t id, std::int64_t amount) {
    if (amount < 0) {
        return {.status = BalanceStatus::Invalid};
    }
    // Test and change are one statement, so nothing can spend the cash between them. With cash
    // 500, a debit of 700 matches no row and a debit of 500 returns 0.
    auto update =
        connection_.Prepare("UPDATE accounts SET cash = cash - ?1 WHERE id = ?2 AND cash >= ?1 RETURNING cash");
    update.Bind(1, amount).Bind(2, id);
    return BalanceUpdateLocked(update, id, BalanceStatus::Insufficient);
}

BalanceResult AccountStore::Credit(std::int64_t id, std::int64_t amount) {
    const std::lock_guard lock(mutex_);
    return CreditLocked(id, amount);
}

BalanceResult AccountStore::CreditLocked(std::int64_t id, std::int64_t amount) {
    if (amount < 0) {
        return {.status = BalanceStatus::Invalid};
    }
    // MAX - amount cannot overflow for amount >= 0, where cash + amount could.
    auto update =
        connection_.Prepare("UPDATE accounts SET cash = cash + ?1 WHERE id = ?2 AND cash <= ?3 - ?1 RETURNING cash");
    // With cash at MAX - 10, a credit of 20 asks whether MAX - 10 <= MAX - 20, which is false, so
    // no row changes and the result is Overflow. A credit of 10 just fits.
    update.Bind(1, amount).Bind(2, id).Bind(3, MaxInt64);
    return BalanceUpdateLocked(update, id, BalanceStatus::Overflow);
}

BalanceResult AccountStore::SetBalance(std::int64_t id, std::int64_t balance) {
    if (balance < 0) {
        return {.status = BalanceStatus::Invalid};
    }
    const std::lock_guard lock(mutex_);
    auto update = connection_.Prepare("UPDATE accounts SET cash = ?1 WHERE id = ?2 RETURNING cash");
    update.Bind(1, balance).Bind(2, id);
    // The id is this statement's only condition, so an update without a row is expected to end as
    // NoAccount; the last argument merely fills the parameter.
    return BalanceUpdateLocked(update, id, BalanceStatus::Invalid);
}

// The day must be greater than the stored one, so after day 20000 is paid, both 20000 and 19999
// give nothing. New rows hold -1, which lets day 0 pay. Marking the day and adding the cash in one
// UPDATE means neither can happen without the other.
std::optional<std::int64_t> AccountStore::TryDailyBonus(std::int64_t id, std::int64_t day, std::int64_t amount) {
    if (amount <= 0) {
        return std::nullopt;
    }
    const std::lock_guard lock(mutex_);
    auto update = connection_.Prepare(
        "UPDATE accounts SET cash = cash + ?1, lastBonusDay = ?3 "
        "WHERE id = ?2 AND lastBonusDay < ?3 AND cash <= ?4 - ?1 RETURNING cash");
    update.Bind(1, amount).Bind(2, id).Bind(3, day).Bind(4, MaxInt64);
    if (!update.Step()) {
        return std::nullopt;
    }
    // Taken while the statement still stands on its returned row, before Run moves it on.
    const std::int64_t balance = update.ColumnInt(0);
    update.Run();
    return balance;
}

UpdateStatus AccountStore::SetProgress(std::int64_t id, std::int32_t level, std::int64_t exp) {
    const std::lock_guard lock(mutex_);
    return SetProgressLocked(id, level, exp);
}

UpdateStatus AccountStore::SetProgressLocked(std::int64_t id, std::int32_t level, std::int64_t exp) {
    if (level < 0 || exp < 0) {
        return UpdateStatus::Invalid;
    }
    connection_.Prepare("UPDATE accounts SET level = ?1, exp = ?2 WHERE id = ?3")
        .Bind(1, level)
        .Bind(2, exp)
        .Bind(3, id)
        .Run();
    // SQLite counts matched rows even when the values stay the same, so repeating the same
    // progress is still Updated and 0 means the id is missing.
    return connection_.Changes() == 1 ? UpdateStatus::Updated : UpdateStatus::NoAccount;
}

// Takes the lock once and uses the Locked helpers, since the public methods would lock the mutex a
// second time. Writes apply in order and see earlier ones: for one player with cash 100, changes
// of -80 and -50 leave 20, the second being Insufficient.
std::vector<ProgressWriteResult> AccountStore::WriteProgress(std::span<const ProgressWrite> writes) {
    std::vector<ProgressWriteResult> results;
    results.reserve(writes.size());
    const std::lock_guard lock(mutex_);
    SqliteTransaction transaction(connection_);
    for (const ProgressWrite& write : writes) {
        // Starts as Ok and Updated, which remain the answer for a part the write does not ask for.
        ProgressWriteResult& result = results.emplace_back();
        if (write.cashChange > 0) {
            result.cash = CreditLocked(write.userId, write.cashChange).status;
        } else if (write.cashChange < 0) {
            // -INT64_MIN does not fit: no table loss is that large.
            result.cash = write.cashChange == std::numeric_limits<std::int64_t>::min()
                              ? BalanceStatus::Invalid
                              : DebitLocked(write.userId, -write.cashChange).status;
        }
        // Independent of the cash result: a refused debit does not hold back the level and
        // experience.
        if (write.level) {
            result.progress = SetProgressLocked(write.userId, *write.level, write.exp);
        }
    }
    // Refusals are ordinary results and do not stop the commit; only an exception leaves before it
    // and drops the whole batch.
    transaction.Commit();
    return results;
}

UpdateStatus AccountStore::AddOnlineTime(std::int64_t id, std::int64_t milliseconds) {
    if (milliseconds < 0) {
        return UpdateStatus::Invalid;
    }
    const std::lock_guard lock(mutex_);
    // The CASE compares before adding, because the sum itself could overflow. At MAX - 5, adding
    // 10 stores MAX; at 1000, adding 10 stores 1010.
    connection_
        .Prepare(
            "UPDATE accounts SET onlineTimeMs = "
            "CASE WHEN onlineTimeMs > ?3 - ?1 THEN ?3 ELSE onlineTimeMs + ?1 END WHERE id = ?2")
        .Bind(1, milliseconds)
        .Bind(2, id)
        .Bind(3, MaxInt64)
        .Run();
    return connection_.Changes() == 1 ? UpdateStatus::Updated : UpdateStatus::NoAccount;
}

std::optional<Account> AccountStore::FindLocked(std::int64_t id) {
    auto select = connection_.Prepare(std::string(AccountColumns) + "WHERE id = ?1");
    select.Bind(1, id);
    return select.Step() ? std::optional(ReadAccount(select)) : std::nullopt;
}

std::optional<AccountStore::Credentials> AccountStore::CredentialsByNameLocked(std::string_view username) {
    auto select = connection_.Prepare("SELECT id, username, passwordHash FROM accounts WHERE username = ?1");
    select.Bind(1, username);
    return ReadCredentials(select);
}

std::optional<AccountStore::Credentials> AccountStore::CredentialsByIdLocked(std::int64_t id) {
    auto select = connection_.Prepare("SELECT id, username, passwordHash FROM accounts WHERE id = ?1");
    select.Bind(1, id);
    return ReadCredentials(select);
}

// Expects the column order id, username, passwordHash from both callers. A NULL hash becomes
// nullopt, which keeps "no password" apart from any stored text.
std::optional<AccountStore::Credentials> AccountStore::ReadCredentials(SqliteStatement& select) {
    if (!select.Step()) {
        return std::nullopt;
    }
    return Credentials{
        .id = select.ColumnInt(0),
        .username = select.ColumnText(1),
        .passwordHash = select.ColumnIsNull(2) ? std::nullopt : std::optional(select.ColumnText(2)),
    };
}

bool AccountStore::ExistsLocked(std::int64_t id) {
    auto select = connection_.Prepare("SELECT 1 FROM accounts WHERE id = ?1");
    select.Bind(1, id);
    return select.Step();
}

// The statement must already have its parameters bound and return cash as its first column. Its
// row carries the new balance, so no second query is needed on success.
BalanceResult AccountStore::BalanceUpdateLocked(SqliteStatement& update, std::int64_t id, BalanceStatus refused) {
    if (update.Step()) {
        const std::int64_t balance = update.ColumnInt(0);
        update.Run();
        return {.status = BalanceStatus::Ok, .balance = balance};
    }
    // No row changed: the account is missing, or its condition refused the change.
    return {.status = ExistsLocked(id) ? refused : BalanceStatus::NoAccount};
}

// The SQL must take the text as ?1 and the id as ?2. Checking the text is the caller's part.
UpdateStatus AccountStore::TextUpdateLocked(std::string_view sql, std::int64_t id, std::string_view text) {
    connection_.Prepare(sql).Bind(1, text).Bind(2, id).Run();
    return connection_.Changes() == 1 ? UpdateStatus::Updated : UpdateStatus::NoAccount;
}

// Transaction can be neither copied nor moved; returning it as a temporary builds it directly in
// the caller's variable, so the lock is taken once and stays with that object.
AccountStore::Transaction AccountStore::Begin() { return Transaction(*this); }

// lock_ is declared before transaction_, so the mutex is held before the transaction begins and,
// as members are destroyed in reverse, is released only after the transaction has ended.
AccountStore::Transaction::Transaction(AccountStore& store)
    : store_(store), lock_(store.mutex_), transaction_(store.connection_) {}

BalanceResult AccountStore::Transaction::TryDebit(std::int64_t id, std::int64_t amount) {
    return store_.DebitLocked(id, amount);
}

BalanceResult AccountStore::Transaction::Credit(std::int64_t id, std::int64_t amount) {
    return store_.CreditLocked(id, amount);
}

// Raises only the counter and leaves cash alone; a top-up that should also add to the balance
// needs a Credit in the same transaction. Like AddOnlineTime, it compares before adding and stops
// at the maximum.
UpdateStatus AccountStore::Transaction::AddCardIn(std::int64_t id, std::int64_t amount) {
    if (amount < 0) {
        return UpdateStatus::Invalid;
    }
    store_.connection_
        .Prepare("UPDATE accounts SET cardIn = CASE WHEN cardIn > ?3 - ?1 THEN ?3 ELSE cardIn + ?1 END WHERE id = ?2")
        .Bind(1, amount)
        .Bind(2, id)
        .Bind(3, MaxInt64)
        .Run();
    return store_.connection_.Changes() == 1 ? UpdateStatus::Updated : UpdateStatus::NoAccount;
}

// Stops at the 32-bit maximum because ReadAccount narrows iap to that size; at 2147483647 another
// purchase leaves it unchanged. Here ?1 is the id, unlike in most updates above.
UpdateStatus AccountStore::Transaction::CountPurchase(std::int64_t id) {
    store_.connection_.Prepare("UPDATE accounts SET iap = MIN(iap + 1, ?2) WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, std::int64_t{std::numeric_limits<std::int32_t>::max()})
        .Run();
    return store_.connection_.Changes() == 1 ? UpdateStatus::Updated : UpdateStatus::NoAccount;
}

UpdateStatus AccountStore::Transaction::SetPhone(std::int64_t id, std::string_view phone) {
    return store_.SetPhoneLocked(id, phone);
}

// The table does not force numbers to be unique, and LIMIT 1 has no ordering, so if several
// accounts share one, which id comes back is not defined.
std::optional<std::int64_t> AccountStore::Transaction::PhoneOwner(std::string_view phone) {
    if (phone.empty()) {
        return std::nullopt; // every account without a verified number has this one
    }
    auto select = store_.connection_.Prepare("SELECT id FROM accounts WHERE phone = ?1 LIMIT 1");
    select.Bind(1, phone);
    return select.Step() ? std::optional(select.ColumnInt(0)) : std::nullopt;
}

} // namespace server::accounts
