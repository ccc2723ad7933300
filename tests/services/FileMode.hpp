#pragma once

#include <filesystem>

namespace platform::services {

// The permission bits of a file or folder.
inline std::filesystem::perms Mode(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

} // namespace platform::services
