#pragma once

#include "platform/services/DataFiles.hpp"

#include <filesystem>

namespace platform::services {

// The data files in a real folder on disk (engine::files::DataFolder(app) in the program, a
// temporary folder in tests). Folders it creates are private to the user (0700).
class FolderDataFiles final : public DataFiles {
public:
    explicit FolderDataFiles(std::filesystem::path root);

    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

    [[nodiscard]] bool Exists(const DataPath& path) const override;
    [[nodiscard]] engine::files::ReadResult Read(const DataPath& path, std::size_t maxBytes) const override;
    [[nodiscard]] std::optional<std::string> Write(const DataPath& path, std::string_view bytes) override;
    [[nodiscard]] std::optional<std::string> MakeFolder(std::string_view folder) override;

private:
    [[nodiscard]] std::filesystem::path Resolve(const DataPath& path) const;
    [[nodiscard]] std::optional<std::string> EnsureFolder(const std::filesystem::path& folder) const;

    std::filesystem::path root_;
};

} // namespace platform::services
