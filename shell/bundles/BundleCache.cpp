/*
 * Keeps bundle files under the hex SHA-256 of their entry and rereads them with a full check, so a
 * problem with a kept copy looks to the caller like no copy at all.
 */
#include "shell/bundles/BundleCache.hpp"

#include "platform/log/Log.hpp"

namespace shell::bundles {

namespace {

[[nodiscard]] platform::services::DataPath PathOf(const BundleEntry& entry) {
    return {.folder = std::string(BundleCache::Folder), .name = ToHex(entry.sha256)};
}

} // namespace

std::optional<std::string> BundleCache::Load(const BundleEntry& entry) const {
    const auto path = PathOf(entry);
    if (!files_.Exists(path)) {
        return std::nullopt;
    }
    auto read = files_.Read(path, entry.size);
    if (!read.bytes) {
        platform::log::Debug("bundles: cached " + entry.name + " unreadable (" + read.error + ")");
        return std::nullopt;
    }
    if (const auto mismatch = entry.Mismatch(*read.bytes)) {
        platform::log::Debug("bundles: cached " + entry.name + " damaged (" + *mismatch + ")");
        return std::nullopt;
    }
    // The move is needed: a member of a local is not moved implicitly on return, so the bytes
    // would be copied.
    return std::move(read.bytes);
}

std::optional<std::string> BundleCache::Store(const BundleEntry& entry, std::string_view bytes) {
    return files_.Write(PathOf(entry), bytes);
}

} // namespace shell::bundles
