/*
 * Keeps files in a map keyed by folder and name, and folders in a set of their own. Reads and
 * writes check the name first and the switched-on failure second, so a bad name is reported even
 * while failures are on. Exists looks at neither failure switch.
 */
#include "tests/kit/services/MemoryDataFiles.hpp"

namespace platform::services {

bool MemoryDataFiles::Exists(const DataPath& path) const {
    return IsValid(path) && files_.contains({path.folder, path.name});
}

engine::files::ReadResult MemoryDataFiles::Read(const DataPath& path, std::size_t maxBytes) const {
    if (!IsValid(path)) {
        return {std::nullopt, "bad file name"};
    }
    if (readError_) {
        return {std::nullopt, *readError_};
    }
    const auto found = files_.find({path.folder, path.name});
    if (found == files_.end()) {
        return {std::nullopt, "missing"};
    }
    // A file of exactly maxBytes can still be read.
    if (found->second.size() > maxBytes) {
        return {std::nullopt, "too large"};
    }
    return {found->second, {}};
}

std::optional<std::string> MemoryDataFiles::Write(const DataPath& path, std::string_view bytes) {
    if (!IsValid(path)) {
        return "bad file name";
    }
    if (writeError_) {
        return writeError_;
    }
    // Writing into a folder creates it. An empty folder name means the file lies in no folder, so
    // none is recorded.
    if (!path.folder.empty()) {
        folders_.insert(path.folder);
    }
    files_.insert_or_assign({path.folder, path.name}, std::string(bytes));
    return std::nullopt;
}

std::optional<std::string> MemoryDataFiles::MakeFolder(std::string_view folder) {
    if (!IsPlainName(folder)) {
        return "bad file name";
    }
    if (writeError_) {
        return writeError_;
    }
    folders_.insert(std::string(folder));
    return std::nullopt;
}

} // namespace platform::services
