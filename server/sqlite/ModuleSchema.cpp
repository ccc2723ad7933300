/*
 * Upgrades a module's tables step by step from the version stored in its schemaVersions row, which
 * it writes back when the number has changed. A missing row counts as version 0.
 */
#include "server/sqlite/ModuleSchema.hpp"

#include <stdexcept>
#include <string>

namespace server::sqlite {

void ModuleSchema::Apply(SqliteConnection& connection, std::string_view module, std::span<const Step> steps) {
    connection.Execute("CREATE TABLE IF NOT EXISTS schemaVersions (module TEXT PRIMARY KEY, version INTEGER NOT NULL)");
    std::int64_t version = 0;
    {
        // Scoped so that the SELECT is finalised before any step alters the schema.
        auto select = connection.Prepare("SELECT version FROM schemaVersions WHERE module = ?1");
        select.Bind(1, module);
        if (select.Step()) {
            version = select.ColumnInt(0);
        }
    }
    const auto target = static_cast<std::int64_t>(steps.size());
    // Checked before any step runs, so tables from a newer server are left as they are.
    if (version > target) {
        throw std::runtime_error(std::string(module) + " database schema " + std::to_string(version) +
                                 " is newer than this server's " + std::to_string(target));
    }
    // With version 2 stored and four steps, steps[2] and steps[3] run. A step that throws skips
    // the version write below, and the caller's transaction has to undo the steps before it.
    for (auto step = version; step < target; ++step) {
        steps[static_cast<std::size_t>(step)](connection);
    }
    // An up-to-date module writes no row. Otherwise the first run inserts it and later upgrades
    // update it in place.
    if (version != target) {
        connection
            .Prepare(
                "INSERT INTO schemaVersions (module, version) VALUES (?1, ?2) "
                "ON CONFLICT (module) DO UPDATE SET version = excluded.version")
            .Bind(1, module)
            .Bind(2, target)
            .Run();
    }
}

} // namespace server::sqlite
