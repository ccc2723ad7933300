/*
 * Brings one component's tables up to date by running the steps its stored version has not yet
 * had, then storing the new version. A component without a row starts at version 0 and gets every
 * step.
 */
#include "server/sqlite/ComponentSchema.hpp"

#include <stdexcept>
#include <string>

namespace server::sqlite {

void ComponentSchema::Apply(SqliteConnection& connection, std::string_view component, std::span<const Step> steps) {
    connection.Execute(
        "CREATE TABLE IF NOT EXISTS schemaVersions (component TEXT PRIMARY KEY, version INTEGER NOT NULL)");
    std::int64_t version = 0;
    {
        // The inner scope finalises this SELECT before the steps run, as an open read can make
        // SQLite refuse a schema change such as DROP TABLE.
        auto select = connection.Prepare("SELECT version FROM schemaVersions WHERE component = ?1");
        select.Bind(1, component);
        if (select.Step()) {
            version = select.ColumnInt(0);
        }
    }
    const auto target = static_cast<std::int64_t>(steps.size());
    if (version > target) {
        throw std::runtime_error(std::string(component) + " tables version " + std::to_string(version) +
                                 " are newer than this server's " + std::to_string(target));
    }
    // The version doubles as the index of the next step: at version 1 with three steps, steps[1]
    // and steps[2] run and 3 is stored. Steps must therefore keep their places, with new ones
    // added at the end.
    for (auto step = version; step < target; ++step) {
        steps[static_cast<std::size_t>(step)](connection);
    }
    connection.Prepare("INSERT OR REPLACE INTO schemaVersions (component, version) VALUES (?1, ?2)")
        .Bind(1, component)
        .Bind(2, target)
        .Run();
}

} // namespace server::sqlite
