#pragma once

#include "platform/engine/AsyncOp.hpp"
#include "platform/services/Downloads.hpp"
#include "shell/bundles/Bundle.hpp"
#include "shell/bundles/BundleArchive.hpp"
#include "shell/bundles/BundleCache.hpp"
#include "shell/bundles/BundleEntry.hpp"

#include <string>
#include <string_view>

namespace shell::bundles {

// Gets one scene bundle: from the cache when it holds a copy that matches the entry, else
// from its address. Downloaded bytes are opened only when they match the entry; bytes that
// do not are discarded, logged and fetched once more, and a second mismatch fails the
// transfer with errors::Mismatch. A failed download fails it with the download's error. A
// matching download is kept in the cache once its archive opens.
//
// Observes the downloads and the cache, which outlive it. Main thread only.
class BundleTransfer {
public:
    // Looks in the cache at once: a matching copy ends the transfer before this returns,
    // with no download.
    BundleTransfer(platform::services::Downloads& downloads, BundleCache& cache, BundleEntry entry, std::string address,
                   const ArchiveLimits& limits);
    BundleTransfer(const BundleTransfer&) = delete;
    BundleTransfer& operator=(const BundleTransfer&) = delete;

    // Progress 0..1 while the bytes arrive, then the bundle or the error text.
    [[nodiscard]] const platform::engine::AsyncHandle<Bundle>& Result() const { return result_; }

    // Once per frame, after the downloads moved on: forwards progress, takes finished bytes.
    // True once the result is done.
    bool Update();

private:
    static constexpr int MaxDownloads = 2;

    void StartDownload();
    void Open(std::string_view bytes, bool fromCache);

    platform::services::Downloads& downloads_;
    BundleCache& cache_;
    BundleEntry entry_;
    std::string address_;
    ArchiveLimits limits_;
    int downloadsStarted_ = 0;
    platform::engine::AsyncHandle<std::string> download_;
    platform::engine::AsyncHandle<Bundle> result_ = platform::engine::MakeAsync<Bundle>();
};

} // namespace shell::bundles
