#pragma once

#include <string>
#include <utility>
#include <vector>

namespace shell::bundles::testing {

// One tar entry exactly as a hostile server could write it: any path, any type.
struct RawEntry {
    enum class Type { File, Folder, Symlink, Hardlink, CharDevice, Fifo };
    std::string path;
    std::string bytes;
    Type type = Type::File;
    // Where a link points.
    std::string target;
};

[[nodiscard]] inline RawEntry File(std::string path, std::string bytes = {}) {
    return {std::move(path), std::move(bytes), RawEntry::Type::File, {}};
}
[[nodiscard]] inline RawEntry Folder(std::string path) { return {std::move(path), {}, RawEntry::Type::Folder, {}}; }
[[nodiscard]] inline RawEntry Symlink(std::string path, std::string target) {
    return {std::move(path), {}, RawEntry::Type::Symlink, std::move(target)};
}
[[nodiscard]] inline RawEntry Hardlink(std::string path, std::string target) {
    return {std::move(path), {}, RawEntry::Type::Hardlink, std::move(target)};
}
[[nodiscard]] inline RawEntry Special(std::string path, RawEntry::Type type) { return {std::move(path), {}, type, {}}; }

// A ustar archive of the entries, unchecked.
[[nodiscard]] std::string RawTar(const std::vector<RawEntry>& entries);

} // namespace shell::bundles::testing
