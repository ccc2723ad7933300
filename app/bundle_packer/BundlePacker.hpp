#pragma once

#include "app/bundle_packer/BundleTable.hpp"
#include "shell/bundles/BundleManifest.hpp"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace bundlepacker {

struct PackResult {
    shell::bundles::BundleManifest manifest;
    // Table paths that do not exist (yet) below the assets folder; they add nothing.
    std::vector<std::string> warnings;
};

// Packs the assets into one archive per bundle of the table and writes them, with the
// manifest, where the bundle server serves them: out/android/<bundle> and out/android/android
// (see BundleAddress). Each archive holds its files sorted by their path below the assets
// folder ("language/language.csv"), written by WriteTar; the same assets give the same bytes
// whatever their times, owners or modes. Fails on a link or special file below a table path,
// a bundle the client would refuse (over its size or entry limits), or a write error.
[[nodiscard]] std::variant<PackResult, std::string> PackBundles(const std::filesystem::path& assets,
                                                                const BundleTable& table,
                                                                const std::filesystem::path& out);

} // namespace bundlepacker
