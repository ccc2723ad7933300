#pragma once

#include "server/sqlite/SqliteConnection.hpp"

#include <span>
#include <string_view>

namespace server::sqlite {

// The schema of one part of the server (a component: the shop, the community, the card rooms)
// that keeps its tables in the database file the accounts own (they keep SQLite's
// user_version). Each component's version is its row of the table schemaVersions; step i takes
// the component from version i to i + 1.
class ComponentSchema final {
public:
    using Step = void (*)(SqliteConnection& connection);

    ComponentSchema() = delete;

    // Brings the component's tables up to steps.size(). The caller holds a write transaction,
    // so an upgrade is applied whole or not at all. Throws std::runtime_error for a file whose
    // version of the component is newer than the steps, SqliteError for what SQLite refuses.
    static void Apply(SqliteConnection& connection, std::string_view component, std::span<const Step> steps);
};

} // namespace server::sqlite
