#pragma once

#include "platform/engine/Files.hpp"
#include "platform/services/DataPath.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::services {

// The application's data folder ($XDG_DATA_HOME/<app>/ on the desktop). Every path is a
// DataPath; one that is not valid fails without touching the disk ("bad file name"). Main
// thread only.
class DataFiles {
public:
    DataFiles() = default;
    DataFiles(const DataFiles&) = delete;
    DataFiles& operator=(const DataFiles&) = delete;
    virtual ~DataFiles() = default;

    [[nodiscard]] virtual bool Exists(const DataPath& path) const = 0;
    // The whole file, or why not: "missing", "too large", "bad file name" or the system's text.
    [[nodiscard]] virtual engine::files::ReadResult Read(const DataPath& path, std::size_t maxBytes) const = 0;
    // Replaces the file atomically (a reader sees the old bytes or the new ones; a failure
    // leaves the old file and nothing half-written), creating the data folder and the
    // sub-folder on demand. The file is readable by this user only. Nullopt on success, else
    // the error text.
    [[nodiscard]] virtual std::optional<std::string> Write(const DataPath& path, std::string_view bytes) = 0;
    // Creates a sub-folder (and the data folder) when missing. Nullopt on success.
    [[nodiscard]] virtual std::optional<std::string> MakeFolder(std::string_view folder) = 0;
};

} // namespace platform::services
