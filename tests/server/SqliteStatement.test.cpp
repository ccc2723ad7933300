// The SQLite layer: values travel only as bound parameters; transactions undo on scope exit.
#include "server/sqlite/SqliteConnection.hpp"
#include "server/sqlite/SqliteError.hpp"
#include "server/sqlite/SqliteTransaction.hpp"

#include <gtest/gtest.h>

#include <string>

namespace server::sqlite {
namespace {

class SqliteTest : public ::testing::Test {
protected:
    // The UNIQUE column lets a repeated value provoke the constraint error that the last test
    // looks for.
    void SetUp() override { db.Execute("CREATE TABLE t (v TEXT UNIQUE)"); }

    [[nodiscard]] std::int64_t Rows() {
        auto count = db.Prepare("SELECT COUNT(*) FROM t");
        // -1 cannot be mistaken for a count, so a query without a row fails the comparison.
        return count.Step() ? count.ColumnInt(0) : -1;
    }

    // An in-memory database belongs to its connection, and each test gets a new fixture, so each
    // starts with an empty table.
    SqliteConnection db{":memory:"};
};

TEST_F(SqliteTest, BoundTextIsDataNeverSql) {
    // The explicit length keeps the NUL and the tail: 21 characters before it, the NUL, then 4
    // more. Built from the literal alone, the string would end after 21.
    const std::string hostile = std::string("x'); DROP TABLE t; --\0tail", 26);
    db.Prepare("INSERT INTO t (v) VALUES (?1)").Bind(1, hostile).Run();
    auto select = db.Prepare("SELECT v FROM t WHERE v = ?1");
    select.Bind(1, hostile);
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.ColumnText(0), hostile) << "embedded NUL and quotes round-trip";
    EXPECT_EQ(Rows(), 1);
}

TEST_F(SqliteTest, EmptyTextBindsAsTextNotNull) {
    // A default string_view has a null data pointer, which SQLite's text binding would store as
    // NULL if passed on unchanged.
    db.Prepare("INSERT INTO t (v) VALUES (?1)").Bind(1, std::string_view{}).Run();
    auto select = db.Prepare("SELECT v IS NULL FROM t");
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.ColumnInt(0), 0);
}

TEST_F(SqliteTest, TransactionRollsBackUnlessCommitted) {
    {
        SqliteTransaction transaction(db);
        db.Prepare("INSERT INTO t (v) VALUES ('a')").Run();
    }
    EXPECT_EQ(Rows(), 0);
    {
        SqliteTransaction transaction(db);
        db.Prepare("INSERT INTO t (v) VALUES ('b')").Run();
        transaction.Commit();
    }
    EXPECT_EQ(Rows(), 1);
}

TEST_F(SqliteTest, ErrorsCarryTheirCode) {
    db.Prepare("INSERT INTO t (v) VALUES ('a')").Run();
    try {
        db.Prepare("INSERT INTO t (v) VALUES ('a')").Run();
        FAIL() << "a duplicate must throw";
    } catch (const SqliteError& error) {
        EXPECT_TRUE(error.IsUniqueViolation());
    }
    // SQLite resolves table names while preparing, so the error comes without a step.
    EXPECT_THROW((void)db.Prepare("SELECT * FROM missing"), SqliteError);
}

} // namespace
} // namespace server::sqlite
