#pragma once

#include "platform/services/DataFiles.hpp"
#include "shell/bundles/BundleEntry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace shell::bundles {

// Bundles kept between runs in the data folder, one file per bundle in Folder, named by the
// hex SHA-256 the manifest gives; so a new hash is a new file and an old copy is never taken
// for a new one. Observes the data files, which outlive it. Main thread only.
class BundleCache {
public:
    static constexpr std::string_view Folder = "bundles";

    explicit BundleCache(platform::services::DataFiles& files) : files_(files) {}

    // The kept bytes of the entry, checked against it; nothing when there are none or they
    // differ (a damaged copy is logged, and replaced by the next Store).
    [[nodiscard]] std::optional<std::string> Load(const BundleEntry& entry) const;
    // Keeps the bytes, which match the entry, under its hash. Nullopt on success, else the
    // error text.
    [[nodiscard]] std::optional<std::string> Store(const BundleEntry& entry, std::string_view bytes);

private:
    platform::services::DataFiles& files_;
};

} // namespace shell::bundles
