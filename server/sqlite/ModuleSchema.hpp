#pragma once

#include "server/sqlite/SqliteConnection.hpp"

#include <span>
#include <string_view>

namespace server::sqlite {

// The schema of one part of the server that keeps its tables in a database file it shares
// with others (the accounts own SQLite's user_version). Each part's version is a row of the
// table schemaVersions, named after the part; step i takes the part from version i to i + 1.
class ModuleSchema final {
public:
    using Step = void (*)(SqliteConnection& connection);

    ModuleSchema() = delete;

    // Brings the part's tables up to steps.size(). The caller holds a write transaction, so an
    // upgrade is applied whole or not at all. Throws std::runtime_error for a file whose
    // version of the part is newer than the steps, SqliteError for what SQLite refuses.
    static void Apply(SqliteConnection& connection, std::string_view module, std::span<const Step> steps);
};

} // namespace server::sqlite
