// The account store: credentials, sessions, balances and what survives a restart.
#include "server/accounts/AccountStore.hpp"

#include "AccountTestKit.hpp"
#include "messaging/json/JSONData.hpp"
#include "server/accounts/AccountRules.hpp"
#include "server/accounts/AccountSchema.hpp"
#include "server/accounts/SessionToken.hpp"
#include "server/sqlite/SqliteConnection.hpp"
#include "server/sqlite/SqliteError.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <limits>
#include <thread>
#include <vector>

namespace server::accounts {
namespace {

using testkit::FastSettings;
using testkit::TempDatabase;

// Exercises AccountStore against a real SQLite file. The fixture opens a store on a temporary
// database; a test registers accounts, calls the store and checks both the returned status and
// what a later read gives back. Some tests close the store and open it again on the same path, or
// reach the file through a separate raw connection, to check what is on disk. A refusal is usually
// followed by a read or a valid call, which shows that it left the data alone.
constexpr std::int64_t MaxInt64 = std::numeric_limits<std::int64_t>::max();

// Gives each test its own database file and an open store. The store is held by pointer so that a
// test can close it with reset() and open another on the same file.
class AccountStoreTest : public ::testing::Test {
protected:
    // Registers an account that the test takes for granted. It uses EXPECT because gtest's ASSERT
    // macros need a function returning void, so a failed registration is reported and the test
    // goes on. The returned Account is a snapshot from registration; later checks such as a.cash +
    // 250 rely on it not following the store.
    Account MustRegister(std::string_view name, std::string_view password = "secret-1",
                         std::string_view device = "device-1") {
        auto result = store->Register(name, password, device);
        EXPECT_EQ(result.status, RegisterStatus::Created) << name;
        return result.account;
    }

    // Must be declared before store: the store's initializer calls file.Path(), and members are
    // destroyed in reverse order, so the store closes before the file object goes away.
    TempDatabase file;
    std::unique_ptr<AccountStore> store = std::make_unique<AccountStore>(file.Path(), FastSettings());
};

TEST_F(AccountStoreTest, RegisterMakesAnAccountThatLogsIn) {
    const Account made = MustRegister("player.one", "pass_word");
    EXPECT_EQ(made.id, AccountSchema::FirstIdAfter + 1) << "ids start well above 0";
    EXPECT_EQ(made.username, "player.one");
    EXPECT_EQ(made.cash, FastSettings().startingCash);
    EXPECT_EQ(made.level, 1);
    EXPECT_EQ(made.avatar, "0");
    EXPECT_EQ(made.nickname, "");

    const auto loggedIn = store->Login("player.one", "pass_word");
    ASSERT_TRUE(loggedIn.has_value());
    EXPECT_EQ(loggedIn->id, made.id);
    // A wrong password and an unknown name both give an empty result, so the caller cannot tell
    // them apart.
    EXPECT_FALSE(store->Login("player.one", "pass_wordX").has_value());
    EXPECT_FALSE(store->Login("player.two", "pass_word").has_value());
    EXPECT_EQ(MustRegister("player.two").id, made.id + 1);
}

// Each refused row breaks one rule. The first has a new password and device, so only the name can
// be at fault; the next ones have a five-character name, a five-character password, a password
// equal to the name, and an empty device id.
TEST_F(AccountStoreTest, RegisterRefusals) {
    MustRegister("taken_name");
    struct Case {
        const char* name;
        const char* password;
        const char* device;
        RegisterStatus status;
    };
    // The list type is spelled out because a range-for cannot deduce an element type from nested
    // braces.
    for (const Case& c : std::initializer_list<Case>{
             {"taken_name", "other-pass", "device-2", RegisterStatus::NameTaken},
             {"abcde", "secret-1", "device-1", RegisterStatus::Invalid},
             {"abcdef", "short", "device-1", RegisterStatus::Invalid},
             {"same_text", "same_text", "device-1", RegisterStatus::Invalid},
             {"fresh_name", "secret-1", "", RegisterStatus::Invalid},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store->Register(c.name, c.password, c.device).status, c.status);
    }
    EXPECT_EQ(store->Register("Taken_Name", "secret-1", "device-1").status, RegisterStatus::Created)
        << "names keep their case and differ by it";
}

TEST_F(AccountStoreTest, AccountsPerDeviceAreBounded) {
    AccountStoreSettings settings = FastSettings();
    settings.maxAccountsPerDevice = 2;
    // Closes the first store before the next one opens. Without this, make_unique would open the
    // second store while the first still held the file, since the old one is released only on
    // assignment.
    store.reset();
    store = std::make_unique<AccountStore>(file.Path(), settings);
    MustRegister("first_one", "secret-1", "phone-a");
    MustRegister("second_one", "secret-1", "phone-a");
    EXPECT_EQ(store->Register("third_one", "secret-1", "phone-a").status, RegisterStatus::DeviceLimit);
    // The name refused on phone-a succeeds on phone-b, so the limit counts per device and the
    // refused attempt did not use up the name.
    EXPECT_EQ(store->Register("third_one", "secret-1", "phone-b").status, RegisterStatus::Created);
}

TEST_F(AccountStoreTest, PasswordsAreStoredOnlyAsArgon2idHashes) {
    MustRegister("hash_check", "Visible-Secret-42");
    {
        // The inner scope closes this connection before store.reset(). SQLite checkpoints the WAL
        // when the last connection closes, so leaving this one open would keep that from
        // happening.
        sqlite::SqliteConnection raw(file.Path());
        auto select = raw.Prepare("SELECT passwordHash FROM accounts WHERE username = 'hash_check'");
        ASSERT_TRUE(select.Step());
        EXPECT_TRUE(select.ColumnText(0).starts_with("$argon2id$")) << select.ColumnText(0);
    }
    store.reset(); // checkpoints the WAL into the file
    // The -wal file may be gone after the checkpoint. The stream then fails to open and reads as
    // empty, so the search finds nothing and the check passes.
    for (const char* suffix : {"", "-wal"}) {
        std::ifstream in(file.Path() + suffix, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("Visible-Secret-42"), std::string::npos) << "file" << suffix;
    }
}

TEST_F(AccountStoreTest, QuickLoginBindsOneAccountPerDevice) {
    const auto first = store->QuickLogin("device-quick");
    ASSERT_TRUE(first.has_value());
    // The store makes up this username itself, and it has to satisfy the same rule as a typed one.
    EXPECT_TRUE(AccountRules::IsAccountText(first->username)) << first->username;
    EXPECT_EQ(store->QuickLogin("device-quick")->id, first->id);
    EXPECT_NE(store->QuickLogin("device-other")->id, first->id);
    EXPECT_FALSE(store->QuickLogin("").has_value());
    EXPECT_FALSE(store->QuickLogin(std::string(AccountRules::MaxDeviceIdBytes + 1, 'd')).has_value());

    // Registering with a device id does not bind that device for quick login. The later QuickLogin
    // makes a separate account instead of opening typed_name, so knowing a device id does not get
    // around the password.
    MustRegister("typed_name", "secret-1", "device-typed");
    EXPECT_NE(store->QuickLogin("device-typed")->username, "typed_name")
        << "a registered account is not reachable by its device alone";
    EXPECT_EQ(store->ChangePassword(first->id, "anything1", "secret-2"), ChangePasswordStatus::WrongPassword)
        << "a device account has no password to change";
}

TEST_F(AccountStoreTest, SessionTokensVerifyUntilReplaced) {
    const Account one = MustRegister("session_one");
    const Account two = MustRegister("session_two");
    const auto first = store->StartSession(one.id);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(store->VerifySession("session_one", *first));
    EXPECT_FALSE(store->VerifySession("session_two", *first)) << "bound to its account";
    // Has the 65-character length of a generated token, so the refusal does not come from its
    // size.
    EXPECT_FALSE(store->VerifySession("session_one", "s" + std::string(64, '0')));
    EXPECT_FALSE(store->VerifySession("session_one", ""));
    // An account without a session must not match an empty token, which could happen if a missing
    // session were compared as empty text.
    EXPECT_FALSE(store->VerifySession("session_two", "")) << "no session yet";

    const auto second = store->StartSession(one.id);
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*first, *second);
    EXPECT_FALSE(store->VerifySession("session_one", *first)) << "a new sign-in ends the old session";
    EXPECT_TRUE(store->VerifySession("session_one", *second));
    EXPECT_FALSE(store->StartSession(two.id + 100).has_value());
}

// Uses TEST rather than the fixture because no database is needed. The token has to stay a string
// when wrapped in JSONData; the check runs over twenty tokens so that it does not rest on the
// characters of one.
TEST(SessionTokenTest, TravelsAsTextNeverAsANumber) {
    for (int i = 0; i < 20; ++i) {
        const std::string token = SessionToken::Generate();
        ASSERT_EQ(token.size(), 65U);
        EXPECT_EQ(Kestrum::JSONData(token).JsonDataType(), Kestrum::JSONBinaryTag::String) << token;
    }
}

// The refusals come first and the valid change last. That change still accepts "old-pass1", which
// shows that none of the earlier calls altered the password. In both Invalid cases the old
// password is right, so the new one is at fault: too short, or equal to the username.
TEST_F(AccountStoreTest, ChangePasswordNeedsTheOldOne) {
    const Account account = MustRegister("changer", "old-pass1");
    EXPECT_EQ(store->ChangePassword(account.id, "wrong-pass", "new-pass1"), ChangePasswordStatus::WrongPassword);
    EXPECT_EQ(store->ChangePassword(account.id, "old-pass1", "bad"), ChangePasswordStatus::Invalid);
    EXPECT_EQ(store->ChangePassword(account.id, "old-pass1", "changer"), ChangePasswordStatus::Invalid);
    EXPECT_EQ(store->ChangePassword(account.id + 1, "old-pass1", "new-pass1"), ChangePasswordStatus::NoAccount);
    EXPECT_EQ(store->ChangePassword(account.id, "old-pass1", "new-pass1"), ChangePasswordStatus::Changed);
    EXPECT_FALSE(store->Login("changer", "old-pass1").has_value());
    EXPECT_TRUE(store->Login("changer", "new-pass1").has_value());
}

TEST_F(AccountStoreTest, ProfileWrites) {
    const Account account = MustRegister("profile_user");
    // The underscore alone would make this an invalid nickname, yet the answer is SameAsUsername,
    // so the comparison with the username has to come before the format rule.
    EXPECT_EQ(store->SetNickname(account.id, "profile_user"), NicknameStatus::SameAsUsername);
    EXPECT_EQ(store->SetNickname(account.id, "abc"), NicknameStatus::Invalid);
    EXPECT_EQ(store->SetNickname(account.id + 1, "Nick123"), NicknameStatus::NoAccount);
    EXPECT_EQ(store->SetNickname(account.id, "Nick123"), NicknameStatus::Updated);
    EXPECT_EQ(store->SetAvatar(account.id, "9"), UpdateStatus::Invalid);
    EXPECT_EQ(store->SetAvatar(account.id, "5"), UpdateStatus::Updated);
    EXPECT_EQ(store->SetPhone(account.id, "09x"), UpdateStatus::Invalid);
    EXPECT_EQ(store->SetPhone(account.id, "0912345678"), UpdateStatus::Updated);
    const auto read = store->Find(account.id);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->nickname, "Nick123");
    EXPECT_EQ(read->avatar, "5");
    EXPECT_EQ(read->phone, "0912345678");
}

TEST_F(AccountStoreTest, BalancesNeverGoNegativeOrOverflow) {
    const Account account = MustRegister("wallet");
    ASSERT_TRUE(store->SetBalance(account.id, 100).Ok());

    const auto overdraw = store->TryDebit(account.id, 101);
    EXPECT_EQ(overdraw.status, BalanceStatus::Insufficient);
    EXPECT_EQ(store->Find(account.id)->cash, 100) << "a refused debit changes nothing";
    // Taking the exact balance is allowed: 100 - 100 leaves 0, while 101 was refused above.
    EXPECT_EQ(store->TryDebit(account.id, 100).balance, 0);
    EXPECT_EQ(store->TryDebit(account.id, -5).status, BalanceStatus::Invalid);
    EXPECT_EQ(store->Credit(account.id, -5).status, BalanceStatus::Invalid);
    EXPECT_EQ(store->SetBalance(account.id, -1).status, BalanceStatus::Invalid);
    EXPECT_EQ(store->TryDebit(account.id + 1, 1).status, BalanceStatus::NoAccount);
    EXPECT_EQ(store->Credit(account.id + 1, 1).status, BalanceStatus::NoAccount);

    // Leaves room for exactly 5 more. A credit of 6 has to be refused before the sum is formed,
    // since signed overflow is undefined in C++; a credit of 5 then lands on the maximum.
    ASSERT_TRUE(store->SetBalance(account.id, MaxInt64 - 5).Ok());
    EXPECT_EQ(store->Credit(account.id, 6).status, BalanceStatus::Overflow);
    EXPECT_EQ(store->Credit(account.id, MaxInt64).status, BalanceStatus::Overflow);
    const auto full = store->Credit(account.id, 5);
    EXPECT_TRUE(full.Ok());
    EXPECT_EQ(full.balance, MaxInt64);
    // A double has 53 bits of precision and would round this value up to 2^63, so an exact match
    // shows that the column kept an integer.
    EXPECT_EQ(store->Find(account.id)->cash, MaxInt64) << "stored as an integer, not a rounded real";
}

// Two threads make 400 attempts each, 800 in all, against a balance of 500, so 300 must be
// refused. One thread can take at most 400, so both have to succeed at least 100 times. If the
// balance check and the update were separate steps, both threads could spend the same unit and
// taken would exceed 500.
TEST_F(AccountStoreTest, ConcurrentDebitsNeverOverdraw) {
    const Account account = MustRegister("shared_wallet");
    constexpr std::int64_t Start = 500;
    ASSERT_TRUE(store->SetBalance(account.id, Start).Ok());
    std::atomic<std::int64_t> taken{0};
    std::atomic<bool> sawNegative{false};
    const auto drain = [&] {
        for (int i = 0; i < 400; ++i) {
            const auto result = store->TryDebit(account.id, 1);
            if (result.Ok()) {
                taken += 1;
                sawNegative = sawNegative || result.balance < 0;
            }
        }
    };
    std::thread a(drain);
    std::thread b(drain);
    // Both joins come before the totals are read, so the checks see the finished counts.
    a.join();
    b.join();
    EXPECT_EQ(taken.load(), Start);
    EXPECT_FALSE(sawNegative.load());
    EXPECT_EQ(store->Find(account.id)->cash, 0);
}

// The second argument is a day number. Day 20000 pays once and returns the new balance, a repeat
// on that day gives nothing, and 20001 pays again. Day 20002 is unused, so the last refusal is due
// to the zero amount.
TEST_F(AccountStoreTest, DailyBonusOncePerDay) {
    const Account account = MustRegister("bonus_user");
    const auto first = store->TryDailyBonus(account.id, 20000, 500);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, account.cash + 500);
    EXPECT_FALSE(store->TryDailyBonus(account.id, 20000, 500).has_value());
    EXPECT_TRUE(store->TryDailyBonus(account.id, 20001, 500).has_value());
    EXPECT_FALSE(store->TryDailyBonus(account.id, 20002, 0).has_value());
}

TEST_F(AccountStoreTest, ProgressAndOnlineTime) {
    const Account account = MustRegister("progress");
    EXPECT_EQ(store->SetProgress(account.id, -1, 0), UpdateStatus::Invalid);
    EXPECT_EQ(store->SetProgress(account.id + 1, 1, 0), UpdateStatus::NoAccount);
    EXPECT_EQ(store->SetProgress(account.id, 12, 3456789), UpdateStatus::Updated);
    EXPECT_EQ(store->AddOnlineTime(account.id, -1), UpdateStatus::Invalid);
    // Brings the total close to the limit, so the next 100 would pass it. Unlike Credit, which
    // refuses an overflow, this call reports Updated and stops at MaxInt64.
    EXPECT_EQ(store->AddOnlineTime(account.id, MaxInt64 - 10), UpdateStatus::Updated);
    EXPECT_EQ(store->AddOnlineTime(account.id, 100), UpdateStatus::Updated);
    const auto read = store->Find(account.id);
    EXPECT_EQ(read->level, 12);
    EXPECT_EQ(read->exp, 3456789);
    EXPECT_EQ(read->onlineTimeMs, MaxInt64) << "saturates";
}

// Covers two kinds of failure. A refused write gets its own status and the others still apply,
// whereas a database error throws and undoes the whole batch.
TEST_F(AccountStoreTest, ProgressWritesGoInOneTransactionWithRefusalsPerWrite) {
    const Account a = MustRegister("writer_one");
    const Account b = MustRegister("writer_two");
    const std::vector<ProgressWrite> writes{
        {.userId = a.id, .cashChange = 250, .level = 3, .exp = 40},
        {.userId = b.id, .cashChange = -(b.cash + 1), .level = -1, .exp = 0}, // neither part can be taken
        {.userId = b.id + 100, .cashChange = 1, .level = std::nullopt, .exp = 0},
        {.userId = b.id, .cashChange = -100, .level = std::nullopt, .exp = 0},
    };
    // Results line up with the writes by index. In the second write the cash and level parts are
    // refused separately, each with its own status. The unknown account in the third does not stop
    // the fourth.
    const auto results = store->WriteProgress(writes);
    ASSERT_EQ(results.size(), 4U);
    EXPECT_EQ(results[0].cash, BalanceStatus::Ok);
    EXPECT_EQ(results[0].progress, UpdateStatus::Updated);
    EXPECT_EQ(results[1].cash, BalanceStatus::Insufficient);
    EXPECT_EQ(results[1].progress, UpdateStatus::Invalid);
    EXPECT_EQ(results[2].cash, BalanceStatus::NoAccount);
    EXPECT_EQ(results[3].cash, BalanceStatus::Ok);
    EXPECT_EQ(store->Find(a.id)->cash, a.cash + 250);
    EXPECT_EQ(store->Find(a.id)->level, 3);
    // Only the -100 shows, so the refused overdraw took nothing. The level below is still 1,
    // because -1 was refused and the last write carries no level.
    EXPECT_EQ(store->Find(b.id)->cash, b.cash - 100);
    EXPECT_EQ(store->Find(b.id)->level, 1);

    // A statement that fails half-way takes the writes before it along: all or none.
    {
        sqlite::SqliteConnection raw(file.Path());
        // The trigger is stored in the database itself, so it also fires for updates made through
        // the store's connection. RAISE(ABORT) undoes only the failing statement and leaves the
        // transaction open, so the earlier write disappears only if the store rolls back.
        raw.Execute(
            "CREATE TRIGGER no_level_nine AFTER UPDATE OF level ON accounts WHEN NEW.level = 9 "
            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    }
    const std::vector<ProgressWrite> doomed{
        {.userId = a.id, .cashChange = 1000, .level = std::nullopt, .exp = 0},
        {.userId = b.id, .cashChange = 0, .level = 9, .exp = 0},
    };
    EXPECT_THROW((void)store->WriteProgress(doomed), sqlite::SqliteError);
    // The 250 comes from the first batch, which was committed. Had the 1000 from the failed batch
    // stayed, the balance would be a.cash + 1250.
    EXPECT_EQ(store->Find(a.id)->cash, a.cash + 250) << "rolled back with the failed one";
}

TEST_F(AccountStoreTest, EverythingSurvivesAReopen) {
    const Account account = MustRegister("persistent", "keep-it-1");
    // Too large for 32 bits, so a narrowed column or read would show up after the reopen.
    ASSERT_TRUE(store->SetBalance(account.id, 123456789012).Ok());
    ASSERT_EQ(store->SetProgress(account.id, 7, 9999), UpdateStatus::Updated);
    ASSERT_EQ(store->SetNickname(account.id, "Keeper1"), NicknameStatus::Updated);
    const auto token = store->StartSession(account.id);
    // This account is created after "persistent" and so has the higher id, which the last check
    // uses as its lower bound.
    const auto device = store->QuickLogin("device-persist");

    store.reset();
    store = std::make_unique<AccountStore>(file.Path(), FastSettings());

    const auto read = store->Login("persistent", "keep-it-1");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->cash, 123456789012);
    EXPECT_EQ(read->level, 7);
    EXPECT_EQ(read->exp, 9999);
    EXPECT_EQ(read->nickname, "Keeper1");
    EXPECT_TRUE(store->VerifySession("persistent", *token));
    EXPECT_EQ(store->QuickLogin("device-persist")->id, device->id);
    // The new id must lie above the ones handed out before the restart, so numbering continues
    // from the file rather than starting again with each store.
    EXPECT_GT(MustRegister("after_reopen").id, device->id) << "ids are never reused";
}

TEST_F(AccountStoreTest, RefusesADatabaseFromANewerServer) {
    // The fixture's store has already created the database. It is closed here so that the version
    // can be changed from outside and then met by a fresh open.
    store.reset();
    {
        sqlite::SqliteConnection raw(file.Path());
        // user_version is an integer SQLite keeps in the database header. With 99 there, the
        // constructor must throw instead of working on a layout it does not know.
        raw.Execute("PRAGMA user_version = 99");
    }
    EXPECT_THROW(AccountStore(file.Path(), FastSettings()), std::runtime_error);
}

} // namespace
} // namespace server::accounts
