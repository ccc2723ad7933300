/*
 * Maps a two-part data path onto one root folder and leaves the reading and writing itself to
 * engine::files, with the name check ahead of any disk access. Reading and the existence test
 * create nothing, while writing and folder making first put the missing folders in place. A write
 * reports failure as text, and nullopt means it succeeded.
 */
#include "platform/services/FolderDataFiles.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace platform::services {
namespace {

constexpr const char* BadName = "bad file name";

} // namespace

FolderDataFiles::FolderDataFiles(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path FolderDataFiles::Resolve(const DataPath& path) const {
    return path.folder.empty() ? root_ / path.name : root_ / path.folder / path.name;
}

std::optional<std::string> FolderDataFiles::EnsureFolder(const std::filesystem::path& folder) const {
    // The folders above the data folder are ordinary ones (~/.local/share); the data folder and
    // its one level of sub-folders are the user's alone.
    std::error_code ignored;
    std::filesystem::create_directories(root_.parent_path(), ignored);
    // The root comes first because mkdir makes one level at a time. For a file directly in the
    // root both entries are the same folder, and the second round passes through EEXIST.
    for (const std::filesystem::path& level : {root_, folder}) {
        if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) {
            return "make folder " + level.string() + ": " + std::strerror(errno);
        }
        // EEXIST is also what mkdir gives for a plain file of that name, so the kind is checked
        // separately.
        std::error_code error;
        if (!std::filesystem::is_directory(level, error)) {
            return "not a folder: " + level.string();
        }
    }
    return std::nullopt;
}

bool FolderDataFiles::Exists(const DataPath& path) const {
    std::error_code error;
    // The error_code overload turns a failed look-up into false instead of an exception.
    return IsValid(path) && std::filesystem::exists(Resolve(path), error);
}

engine::files::ReadResult FolderDataFiles::Read(const DataPath& path, std::size_t maxBytes) const {
    if (!IsValid(path)) {
        return {std::nullopt, BadName};
    }
    return engine::files::ReadWhole(Resolve(path), maxBytes);
}

std::optional<std::string> FolderDataFiles::Write(const DataPath& path, std::string_view bytes) {
    if (!IsValid(path)) {
        return BadName;
    }
    const std::filesystem::path target = Resolve(path);
    if (auto error = EnsureFolder(target.parent_path())) {
        return error;
    }
    return engine::files::WriteAtomically(target, bytes);
}

std::optional<std::string> FolderDataFiles::MakeFolder(std::string_view folder) {
    if (!IsPlainName(folder)) {
        return BadName;
    }
    return EnsureFolder(root_ / folder);
}

} // namespace platform::services
