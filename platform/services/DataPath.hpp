#pragma once

#include <string>
#include <string_view>

namespace platform::services {

// A file in the application's data folder: an optional sub-folder and a file name, each one
// plain name the program chose. Nothing from outside text ever becomes a path.
struct DataPath {
    // Empty for a file directly in the data folder.
    std::string folder;
    std::string name;
};

// A name that stays inside its folder: not empty, not "." or "..", at most 255 bytes, without
// '/', '\\' or NUL.
[[nodiscard]] bool IsPlainName(std::string_view name);

// Both parts plain (the folder may be empty).
[[nodiscard]] bool IsValid(const DataPath& path);

} // namespace platform::services
