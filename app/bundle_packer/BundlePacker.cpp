/*
 * Turns each bundle of the table into one tar archive and then writes the manifest that lists
 * them. For each bundle, Collect resolves the table paths into a sorted set of files, Archive
 * reads them and hands them to WriteTar, and PackBundles writes the result and records its size
 * and hash. Errors travel back as text, which gains the file and bundle name on the way up. The
 * manifest comes last, so a new one is written only after its archives are.
 */
#include "app/bundle_packer/BundlePacker.hpp"

#include "app/bundle_packer/TarWriter.hpp"
#include "platform/engine/Files.hpp"
#include "shell/bundles/ArchivePath.hpp"
#include "shell/bundles/BundleAddress.hpp"
#include "shell/bundles/BundleArchive.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <system_error>

namespace bundlepacker {

namespace {

namespace fs = std::filesystem;
using shell::bundles::ArchiveLimits;
using shell::bundles::BundleEntry;
using shell::bundles::BundleManifest;

// What one bundle is made of: paths below the assets folder, sorted, each once.
struct Sources {
    // A set, so overlapping table paths such as "language" and "language/language.csv" pack the
    // file once, and the order never depends on how the disk lists a folder.
    std::set<std::string> files;
    std::vector<std::string> warnings;
};

// Adds one path of the table: the file, or every file below the folder. Nullopt on success.
[[nodiscard]] std::optional<std::string> Collect(const fs::path& assets, const std::string& source, Sources& into) {
    std::error_code error;
    const fs::path start = assets / source;
    // Does not follow links, so a table path that is itself a link reaches take as a link and is
    // refused there.
    const fs::file_status status = fs::symlink_status(start, error);
    if (!fs::exists(status)) {
        into.warnings.push_back(source + " does not exist");
        return std::nullopt;
    }
    // The relative path is worked out from the text alone, with forward slashes:
    // "assets/language/language.csv" below "assets" becomes "language/language.csv", the name
    // stored in the archive.
    const auto take = [&](const fs::path& path, fs::file_status kind) -> std::optional<std::string> {
        const std::string relative = path.lexically_relative(assets).generic_string();
        if (!fs::is_regular_file(kind)) {
            return relative + ": only regular files and folders are packed";
        }
        if (!shell::bundles::IsArchivePath(relative)) {
            return relative + ": not a path a bundle may hold";
        }
        into.files.insert(relative);
        return std::nullopt;
    };
    if (!fs::is_directory(status)) {
        return take(start, status);
    }
    for (fs::recursive_directory_iterator it(start, error), end; it != end; it.increment(error)) {
        const fs::file_status kind = it->symlink_status(error);
        if (!fs::is_directory(kind)) {
            if (auto failure = take(it->path(), kind)) {
                return failure;
            }
        }
    }
    // A failed open or increment turns the iterator into the end one, so the loop just stops;
    // without this check a half-read folder would pass as complete.
    if (error) {
        return source + ": " + error.message();
    }
    return std::nullopt;
}

// The archive of the files, within what the client accepts.
[[nodiscard]] TarResult Archive(const fs::path& assets, const Sources& sources) {
    const ArchiveLimits limits;
    if (sources.files.size() > limits.maxEntries) {
        return {std::nullopt, "too many files"};
    }
    // Owns the bytes that the TarFile views below point into, so it must outlive WriteTar and must
    // not change once the views are taken.
    std::vector<std::string> contents;
    contents.reserve(sources.files.size());
    for (const std::string& file : sources.files) {
        auto read = platform::engine::files::ReadWhole(assets / file, limits.maxEntryBytes);
        if (!read.bytes) {
            return {std::nullopt, file + ": " + read.error};
        }
        contents.push_back(std::move(*read.bytes));
    }
    std::vector<TarFile> entries;
    auto content = contents.begin();
    for (const std::string& file : sources.files) {
        // Both loops walk the same unchanged set, so the n-th content belongs to the n-th file.
        entries.push_back({.path = file, .bytes = *content++});
    }
    auto tar = WriteTar(entries);
    // Measured on the finished tar, so headers and padding count towards the limit as well as the
    // file bytes.
    if (tar.bytes && tar.bytes->size() > std::min(limits.maxTotalBytes, BundleManifest::MaxBundleBytes)) {
        return {std::nullopt, "larger than a bundle may be"};
    }
    return tar;
}

} // namespace

std::variant<PackResult, std::string> PackBundles(const fs::path& assets, const BundleTable& table,
                                                  const fs::path& out) {
    if (table.bundles.size() > BundleManifest::MaxBundles) {
        return std::string("more bundles than a manifest may list");
    }
    const fs::path folder = out / shell::bundles::TargetPlatformFolder;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return folder.string() + ": " + error.message();
    }
    std::vector<BundleEntry> entries;
    std::vector<std::string> warnings;
    for (const BundleTable::Bundle& bundle : table.bundles) {
        Sources sources;
        for (const std::string& source : bundle.sources) {
            if (auto failure = Collect(assets, source, sources)) {
                return bundle.name + ": " + *failure;
            }
        }
        for (const std::string& warning : sources.warnings) {
            warnings.push_back(bundle.name + ": " + warning);
        }
        const TarResult archive = Archive(assets, sources);
        if (!archive.bytes) {
            return bundle.name + ": " + archive.error;
        }
        const std::string& bytes = *archive.bytes;
        if (auto failure = platform::engine::files::WriteAtomically(folder / bundle.name, bytes)) {
            return bundle.name + ": " + *failure;
        }
        // Size and hash come from the same bytes that were just written, not from reading the file
        // back.
        entries.push_back({.name = bundle.name, .size = bytes.size(), .sha256 = shell::bundles::Sha256(bytes)});
    }
    BundleManifest manifest(std::move(entries));
    if (auto failure =
            platform::engine::files::WriteAtomically(folder / shell::bundles::ManifestBundleName, manifest.ToText())) {
        return "manifest: " + *failure;
    }
    return PackResult{.manifest = std::move(manifest), .warnings = std::move(warnings)};
}

} // namespace bundlepacker
