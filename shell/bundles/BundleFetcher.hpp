#pragma once

#include "platform/engine/AsyncOp.hpp"
#include "platform/services/DataFiles.hpp"
#include "platform/services/Downloads.hpp"
#include "shell/bundles/Bundle.hpp"
#include "shell/bundles/BundleArchive.hpp"
#include "shell/bundles/BundleCache.hpp"
#include "shell/bundles/BundleManifest.hpp"
#include "shell/bundles/BundleTransfer.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell::bundles {

// Fetches the manifest and the scene bundles of one bundle server for one run; what the
// bundle manager of the scenes builds on. Addresses are BundleAddress(base, name).
//
// - The manifest is downloaded on every run, never from the cache.
// - A scene bundle comes from the cache when a copy matching the manifest's SHA-256 is kept
//   there, else from the network (see BundleTransfer: verified before it is opened, fetched
//   once more on a mismatch, cached).
// - Every fetch is recorded under its address for the run: a bundle is fetched at most once,
//   later calls share the same handle, running or done. A failure stays recorded (later
//   calls fail at once) until ForgetFailures, which is the retry of the start-up screen.
//
// Handles report progress 0..1 and end with the result or an error text (BundleErrors.hpp,
// the download's, the archive reader's); they stay valid after the fetcher is gone, but
// only its Update moves them on. Observes the downloads and data files, which outlive it.
// Main thread only.
class BundleFetcher {
public:
    BundleFetcher(platform::services::Downloads& downloads, platform::services::DataFiles& files,
                  std::string baseAddress, const ArchiveLimits& limits = {});
    BundleFetcher(const BundleFetcher&) = delete;
    BundleFetcher& operator=(const BundleFetcher&) = delete;

    [[nodiscard]] const std::string& BaseAddress() const { return baseAddress_; }

    // The manifest transfer: the recorded one, or a new one when none is recorded.
    [[nodiscard]] platform::engine::AsyncHandle<BundleManifest> FetchManifest();
    // The manifest once its transfer succeeded, else null; valid while the fetcher lives.
    [[nodiscard]] const BundleManifest* Manifest() const;

    // The fetch of a scene bundle by name: the recorded one, or a new one. Without a
    // manifest (not fetched, under way or failed) it fails at once with errors::NoManifest;
    // a name the manifest does not list with errors::NotInManifest.
    [[nodiscard]] platform::engine::AsyncHandle<Bundle> Fetch(std::string_view bundleName);
    // The recorded fetch of the bundle in whatever state, or null when none was started.
    [[nodiscard]] platform::engine::AsyncHandle<Bundle> Recorded(std::string_view bundleName) const;

    // Drops every failed record, the manifest's included, so the next calls start anew.
    void ForgetFailures();

    // Once per frame, after the downloads' own Update: moves every transfer on.
    void Update();

private:
    void UpdateManifest();
    [[nodiscard]] platform::engine::AsyncHandle<Bundle> Failed(std::string address, std::string_view error);

    platform::services::Downloads& downloads_;
    BundleCache cache_;
    std::string baseAddress_;
    ArchiveLimits limits_;
    platform::engine::AsyncHandle<BundleManifest> manifest_;
    platform::engine::AsyncHandle<std::string> manifestDownload_;
    // By address, as the bundle manager's record of downloads.
    std::map<std::string, platform::engine::AsyncHandle<Bundle>, std::less<>> records_;
    std::vector<std::unique_ptr<BundleTransfer>> transfers_;
};

} // namespace shell::bundles
