#pragma once

#include "shell/bundles/BundleArchive.hpp"
#include "shell/bundles/BundleEntry.hpp"

namespace shell::bundles {

// A scene bundle that matched its manifest entry, opened: kept for the rest of the run.
struct Bundle {
    BundleEntry entry;
    BundleArchive archive;
};

} // namespace shell::bundles
