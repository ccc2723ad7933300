#pragma once

#include "platform/services/DataFiles.hpp"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace platform::services {

// Data files in memory, with the real service's name rules and error texts, and failures a
// test can switch on (a full disk, an unwritable folder).
class MemoryDataFiles final : public DataFiles {
public:
    [[nodiscard]] bool Exists(const DataPath& path) const override;
    [[nodiscard]] engine::files::ReadResult Read(const DataPath& path, std::size_t maxBytes) const override;
    [[nodiscard]] std::optional<std::string> Write(const DataPath& path, std::string_view bytes) override;
    [[nodiscard]] std::optional<std::string> MakeFolder(std::string_view folder) override;

    // While set, every write and folder creation fails with this text and changes nothing.
    void FailWrites(std::optional<std::string> error) { writeError_ = std::move(error); }
    // While set, every read fails with this text.
    void FailReads(std::optional<std::string> error) { readError_ = std::move(error); }

    [[nodiscard]] bool HasFolder(const std::string& folder) const { return folders_.contains(folder); }
    [[nodiscard]] std::size_t FileCount() const { return files_.size(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> files_;
    std::set<std::string> folders_;
    std::optional<std::string> writeError_;
    std::optional<std::string> readError_;
};

} // namespace platform::services
