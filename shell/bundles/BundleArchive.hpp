#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace shell::bundles {

// Bounds on what one archive may hold once read; counted on the bytes actually read, not on
// what the headers claim.
struct ArchiveLimits {
    std::size_t maxEntries = 4096;
    std::uint64_t maxEntryBytes = 16 * 1024 * 1024;
    std::uint64_t maxTotalBytes = 32 * 1024 * 1024;
};

// The files of one bundle: an uncompressed tar archive of regular files (ustar, as the
// packer writes it; names are taken as the bytes they are, UTF-8 here), read whole into
// memory. Immutable once read; any thread may read it.
class BundleArchive {
public:
    struct File {
        std::string path;
        std::string bytes;
    };

    // Hostile bytes: the files, or why not. Refused whole: anything but tar, a damaged or
    // cut archive, a path that is not an ArchivePath (absolute, "..", "a//b", ...), the
    // same path twice, a symbolic or hard link, a device, a pipe or a socket, more entries
    // than limits.maxEntries, a file over limits.maxEntryBytes, files together over
    // limits.maxTotalBytes. Folder entries are allowed (their paths checked too) and add no
    // file. An archive of no entries is empty; no bytes at all are not an archive.
    [[nodiscard]] static std::variant<BundleArchive, std::string> Read(std::string_view bytes,
                                                                       const ArchiveLimits& limits = {});

    // Sorted by path.
    [[nodiscard]] const std::vector<File>& Files() const { return files_; }
    // The bytes of the file at the path, or null; valid while the archive lives.
    [[nodiscard]] const std::string* Find(std::string_view path) const;

    // Writes every file below the folder, which must not exist yet (so nothing in it can be
    // a link placed there before) and is made here. Nullopt on success; on failure the
    // error text, and the folder is removed again. Blocks on the disk.
    [[nodiscard]] std::optional<std::string> ExtractTo(const std::filesystem::path& folder) const;

private:
    explicit BundleArchive(std::vector<File> files);

    std::vector<File> files_;
};

} // namespace shell::bundles
