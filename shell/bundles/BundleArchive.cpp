/*
 * Reads an uncompressed tar held in memory into a list of files sorted by path, and looks files up
 * in that list or writes them to disk. Read takes each entry through the same steps, kind, path,
 * declared size and then data, and the first failure refuses the whole archive. Messages name an
 * entry by its index, counted from 0 with folders included. The final sort is what both the
 * duplicate check and Find depend on.
 */
#include "shell/bundles/BundleArchive.hpp"

#include "platform/engine/Files.hpp"
#include "shell/bundles/ArchivePath.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace shell::bundles {

namespace {

struct ReaderFree {
    void operator()(archive* reader) const { archive_read_free(reader); }
};
using Reader = std::unique_ptr<archive, ReaderFree>;

[[nodiscard]] std::string EntryError(std::size_t index, std::string_view what) {
    // The entry's own path is hostile text: it is never echoed.
    return "archive entry " + std::to_string(index) + ": " + std::string(what);
}

// What an entry is: a file to keep, a folder to skip, or refused.
enum class EntryKind { File, Folder, Refused };

[[nodiscard]] EntryKind KindOf(archive_entry* entry) {
    // Links are tested before the type, since a tar hard link can carry the type of a regular
    // file.
    if (archive_entry_hardlink(entry) != nullptr || archive_entry_symlink(entry) != nullptr) {
        return EntryKind::Refused;
    }
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
        return EntryKind::File;
    case AE_IFDIR:
        return EntryKind::Folder;
    default:
        return EntryKind::Refused;
    }
}

// The entry's path as a bundle path; a folder's one trailing '/' dropped.
[[nodiscard]] std::optional<std::string> PathOf(archive_entry* entry, EntryKind kind) {
    const char* raw = archive_entry_pathname(entry);
    if (raw == nullptr) {
        return std::nullopt;
    }
    std::string_view path(raw);
    // One slash only: "art/" becomes "art", while "art//" becomes "art/" and is refused by
    // IsArchivePath.
    if (kind == EntryKind::Folder && path.ends_with('/')) {
        path.remove_suffix(1);
    }
    if (!IsArchivePath(path)) {
        return std::nullopt;
    }
    return std::string(path);
}

// The entry's data, read in blocks and bounded by what is left of both caps.
[[nodiscard]] std::variant<std::string, std::string_view> ReadData(archive* reader, std::uint64_t maxBytes) {
    std::string data;
    std::array<char, 64 * 1024> block{};
    for (;;) {
        const la_ssize_t got = archive_read_data(reader, block.data(), block.size());
        if (got < 0) {
            return std::string_view("damaged data");
        }
        if (got == 0) {
            return data;
        }
        // Checked before the append, so data never grows past maxBytes and the subtraction cannot
        // wrap. With 100000 allowed, a first block of 65536 leaves 34464: a next one of 34464
        // fits, one of 34465 does not.
        if (static_cast<std::uint64_t>(got) > maxBytes - data.size()) {
            return std::string_view("too large");
        }
        data.append(block.data(), static_cast<std::size_t>(got));
    }
}

} // namespace

// The files must come sorted by path, as Read leaves them, because Find does a binary search.
BundleArchive::BundleArchive(std::vector<File> files) : files_(std::move(files)) {}

std::variant<BundleArchive, std::string> BundleArchive::Read(std::string_view bytes, const ArchiveLimits& limits) {
    const Reader reader(archive_read_new());
    // Tar only, and no decompression filter: what is read is never larger than what came.
    if (reader == nullptr || archive_read_support_format_tar(reader.get()) != ARCHIVE_OK ||
        archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        return std::string("not a tar archive");
    }
    std::vector<File> files;
    std::uint64_t total = 0;
    for (std::size_t index = 0;; ++index) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) {
            break;
        }
        // Warnings count as damage too, as ARCHIVE_WARN is not ARCHIVE_OK.
        if (status != ARCHIVE_OK) {
            return EntryError(index, "damaged header");
        }
        // Tested after the end of the archive, so exactly maxEntries entries pass: with 4096,
        // index 4095 is read and a header at index 4096 is refused.
        if (index >= limits.maxEntries) {
            return std::string("archive has too many entries");
        }
        const EntryKind kind = KindOf(entry);
        if (kind == EntryKind::Refused) {
            return EntryError(index, "not a regular file or folder");
        }
        auto path = PathOf(entry, kind);
        if (!path) {
            return EntryError(index, "path outside the bundle");
        }
        if (kind == EntryKind::Folder) {
            continue;
        }
        // The declared size only allows an early refusal; ReadData enforces the cap on what is
        // really read.
        if (archive_entry_size_is_set(entry) != 0 &&
            static_cast<std::uint64_t>(archive_entry_size(entry)) > limits.maxEntryBytes) {
            return EntryError(index, "too large");
        }
        // The total never exceeds maxTotalBytes, so the difference cannot wrap. With the default
        // limits, 30 MiB already read leaves 2 MiB for the next file, though one file alone may
        // have 16.
        auto data = ReadData(reader.get(), std::min(limits.maxEntryBytes, limits.maxTotalBytes - total));
        if (const auto* error = std::get_if<std::string_view>(&data)) {
            return EntryError(index, *error);
        }
        auto& content = std::get<std::string>(data);
        total += content.size();
        files.push_back({.path = std::move(*path), .bytes = std::move(content)});
    }
    std::ranges::sort(files, {}, &File::path);
    if (std::ranges::adjacent_find(files, {}, &File::path) != files.end()) {
        return std::string("archive holds a path twice");
    }
    return BundleArchive(std::move(files));
}

const std::string* BundleArchive::Find(std::string_view path) const {
    const auto found = std::ranges::lower_bound(files_, path, {}, &File::path);
    return found != files_.end() && found->path == path ? &found->bytes : nullptr;
}

std::optional<std::string> BundleArchive::ExtractTo(const std::filesystem::path& folder) const {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link at this path also counts as
    // existing.
    if (std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
        return std::string("folder exists already");
    }
    const auto fail = [&folder](std::string why) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        return std::optional<std::string>(std::move(why));
    };
    if (!std::filesystem::create_directories(folder, error)) {
        return fail("cannot make the folder: " + error.message());
    }
    for (const File& file : files_) {
        const std::filesystem::path target = folder / file.path;
        // The returned bool is ignored because it is false when the folder is already there, as
        // for the second file of one folder; the error code alone tells a failure.
        std::filesystem::create_directories(target.parent_path(), error);
        if (error) {
            return fail("cannot make a folder: " + error.message());
        }
        if (auto failure = platform::engine::files::WriteAtomically(target, file.bytes)) {
            return fail(std::move(*failure));
        }
    }
    return std::nullopt;
}

} // namespace shell::bundles
