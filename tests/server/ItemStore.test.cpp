// The accounts' item stocks: granted and taken with a record of every change, never below 0
// nor past the bound, kept in the account database file across a restart, their tables'
// version beside the other components'.
#include "server/items/ItemStore.hpp"

#include "AccountTestKit.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/items/ItemSchema.hpp"
#include "server/sqlite/SqliteConnection.hpp"
#include "server/sqlite/SqliteError.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace server::items {
namespace {

// Checks an ItemStore on a temporary database file that an AccountStore has opened first. Grants
// and takes return the new count or nothing when refused, and the tests compare that result with
// the stock and with the list of changes. Further stores and plain SQLite connections open the
// same file, to show what is really stored there and which rules the database keeps by itself.
class ItemStoreTest : public ::testing::Test {
protected:
    accounts::testkit::TempDatabase file;
    // The accounts make the file first, as the server does.
    accounts::AccountStore accounts{file.Path(), accounts::testkit::FastSettings()};
    // Members are built in the order they are declared and destroyed in reverse, so the file
    // outlives both stores and the accounts open it before the items do.
    ItemStore store{file.Path()};
    static constexpr std::int64_t User = 100001;
};

TEST_F(ItemStoreTest, GrantsAndTakesWithARecordOfEveryChange) {
    EXPECT_EQ(store.Stock(User), ItemCounts{}) << "nothing before the first grant";
    EXPECT_EQ(store.Grant(User, ItemKind::Bomb, 2, "gift"), 2);
    EXPECT_EQ(store.Grant(User, ItemKind::Snipe, 1, "gift"), 1);
    EXPECT_EQ(store.Grant(User, ItemKind::Bomb, 3, "shop"), 5);
    EXPECT_EQ(store.Stock(User), (ItemCounts{.snipe = 1, .rapidFire = 0, .bomb = 5}));
    EXPECT_EQ(store.Stock(User + 1), ItemCounts{}) << "stocks are per account";

    // The result is the count left, so 0 is a success here: the one snipe was used. A refusal is
    // an empty result, as in the next line.
    EXPECT_EQ(store.TakeOne(User, ItemKind::Snipe, "used at a table"), 0);
    EXPECT_FALSE(store.TakeOne(User, ItemKind::Snipe, "used at a table")) << "never below 0";
    EXPECT_FALSE(store.TakeOne(User, ItemKind::RapidFire, "used at a table")) << "none ever granted";
    EXPECT_EQ(store.TakeOne(User, ItemKind::Bomb, "used at a duel"), 4);

    // The newest change comes first. Three grants and two successful takes make five: the bomb
    // taken last is at 0 with 5 - 1 = 4 left, and the first gift of 2 is at 4.
    const std::vector<ItemChange> changes = store.Changes(User, 10);
    ASSERT_EQ(changes.size(), 5U) << "the refused takes left no record";
    EXPECT_EQ(changes[0].kind, ItemKind::Bomb);
    EXPECT_EQ(changes[0].change, -1);
    EXPECT_EQ(changes[0].countAfter, 4);
    EXPECT_EQ(changes[0].reason, "used at a duel");
    EXPECT_GT(changes[0].atMs, 0);
    EXPECT_EQ(changes[1].kind, ItemKind::Snipe);
    EXPECT_EQ(changes[1].countAfter, 0);
    EXPECT_EQ(changes[4].change, 2);
    EXPECT_EQ(changes[4].reason, "gift");
    // The second argument limits how many changes come back, even when more are stored.
    EXPECT_EQ(store.Changes(User, 2).size(), 2U);
}

TEST_F(ItemStoreTest, RefusesCountsOutOfBoundsAndChangesNothing) {
    for (const std::int32_t count : {0, -1, ItemStore::MaxStock + 1}) {
        SCOPED_TRACE(count);
        EXPECT_FALSE(store.Grant(User, ItemKind::RapidFire, count, "bad"));
    }
    // Granting exactly the maximum to an empty stock is allowed; a single item more is not.
    EXPECT_EQ(store.Grant(User, ItemKind::RapidFire, ItemStore::MaxStock, "all"), ItemStore::MaxStock);
    EXPECT_FALSE(store.Grant(User, ItemKind::RapidFire, 1, "one more")) << "past the bound";
    EXPECT_EQ(store.Stock(User).rapidFire, ItemStore::MaxStock);
    // Only the full grant is recorded; the four refused ones left nothing behind.
    EXPECT_EQ(store.Changes(User, 10).size(), 1U);
    const std::string longReason(ItemStore::MaxReasonBytes + 50, 'r');
    // A reason that is too long does not stop the take. It is cut to the maximum length when it is
    // recorded.
    ASSERT_TRUE(store.TakeOne(User, ItemKind::RapidFire, longReason));
    EXPECT_EQ(store.Changes(User, 1)[0].reason.size(), ItemStore::MaxReasonBytes);
}

TEST_F(ItemStoreTest, StocksStayInTheFileAndTheDatabaseKeepsTheRules) {
    ASSERT_TRUE(store.Grant(User, ItemKind::Snipe, 3, "gift"));
    {
        // Opened while the first store is still in use: it must find the existing tables and keep
        // their contents.
        ItemStore reopened(file.Path());
        EXPECT_EQ(reopened.Stock(User).snipe, 3);
        EXPECT_EQ(reopened.Changes(User, 10).size(), 1U);
    }
    // Whatever writes the file, a stock below 0 or an unknown item is refused there too.
    sqlite::SqliteConnection direct(file.Path());
    // These statements bypass ItemStore, so the errors come from the database's own rules, and the
    // stock of 3 stays as it was.
    EXPECT_THROW(direct.Execute("UPDATE itemStocks SET count = -1"), sqlite::SqliteError);
    EXPECT_THROW(direct.Execute("INSERT INTO itemStocks (userId, item, count) VALUES (1, 'laser', 1)"),
                 sqlite::SqliteError);
    EXPECT_EQ(store.Stock(User).snipe, 3);
}

TEST_F(ItemStoreTest, TheTablesKeepTheirVersionAndANewerServersAreRefused) {
    // Reads through a fresh connection, so the answer comes from the file; -1 means there is no
    // row for this component.
    const auto version = [&] {
        sqlite::SqliteConnection direct(file.Path());
        auto select = direct.Prepare("SELECT version FROM schemaVersions WHERE component = 'items'");
        return select.Step() ? select.ColumnInt(0) : -1;
    };
    EXPECT_EQ(version(), ItemSchema::Version);
    ASSERT_TRUE(store.Grant(User, ItemKind::Bomb, 1, "gift"));
    {
        ItemStore reopened(file.Path());
        EXPECT_EQ(reopened.Stock(User).bomb, 1) << "made once, kept";
    }
    // The temporary connection closes at the end of this statement, before the next store is
    // opened.
    sqlite::SqliteConnection(file.Path()).Execute("UPDATE schemaVersions SET version = 99 WHERE component = 'items'");
    // The version is checked when a store is opened: a new one refuses the higher number, while
    // the one already open still reads its stock.
    EXPECT_THROW(ItemStore{file.Path()}, std::runtime_error);
    EXPECT_EQ(store.Stock(User).bomb, 1);
}

} // namespace
} // namespace server::items
