#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server::http {

struct FolderFileResult {
    enum class Status { Found, Missing, TooLarge, Failed };
    Status status = Status::Missing;
    std::string bytes;
};

// Reads the regular file at folder/names[0]/names[1]/... without leaving the folder: each
// name is opened below the one before with O_NOFOLLOW, so a symbolic link anywhere under the
// folder (even one pointing inside it) reads as Missing, as do folders, devices and pipes.
// The folder itself may be a link. Names come from ServedPath. Any thread.
[[nodiscard]] FolderFileResult ReadFolderFile(const std::filesystem::path& folder,
                                              const std::vector<std::string>& names, std::size_t maxBytes);

} // namespace server::http
