#pragma once

#include "server/sqlite/SqliteStatement.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace server::sqlite {

// An open database file (created when missing). Not synchronised: callers serialise their
// use of one connection. Failures throw SqliteError.
class SqliteConnection {
public:
    // ":memory:" opens a private in-memory database.
    explicit SqliteConnection(const std::string& path);

    // Runs fixed SQL text with no parameters (schema and pragmas). Never pass input here.
    void Execute(const char* sql);
    [[nodiscard]] SqliteStatement Prepare(std::string_view sql);

    // Rows changed by the last INSERT, UPDATE or DELETE.
    [[nodiscard]] std::int64_t Changes() const;
    [[nodiscard]] std::int64_t LastInsertId() const;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

} // namespace server::sqlite
