/*
 * Brings one bundle from the cache or the network to a finished result. The constructor either
 * opens a cached copy or starts a download. Each Update then forwards progress and, once the bytes
 * are in, compares them with the entry before handing them to Open. Both sources meet in Open,
 * which reads the archive and settles the result.
 */
#include "shell/bundles/BundleTransfer.hpp"

#include "platform/log/Log.hpp"
#include "shell/bundles/BundleErrors.hpp"

#include <utility>

namespace shell::bundles {

BundleTransfer::BundleTransfer(platform::services::Downloads& downloads, BundleCache& cache, BundleEntry entry,
                               std::string address, const ArchiveLimits& limits)
    : downloads_(downloads), cache_(cache), entry_(std::move(entry)), address_(std::move(address)), limits_(limits) {
    if (const auto cached = cache_.Load(entry_)) {
        Open(*cached, true);
    } else {
        StartDownload();
    }
}

// Serves the first fetch and the repeat alike, and counts both. On a repeat the reported progress
// falls back to 0.
void BundleTransfer::StartDownload() {
    ++downloadsStarted_;
    // Never more than the manifest says: a longer answer fails as "too large" unread.
    download_ = downloads_.Get(address_, entry_.size);
    result_->ReportProgress(0.0f);
}

bool BundleTransfer::Update() {
    // Must come before download_ is touched: a cached copy settles the result in the constructor
    // and leaves download_ null.
    if (result_->IsDone()) {
        return true;
    }
    if (!download_->IsDone()) {
        result_->ReportProgress(download_->Progress());
        return false;
    }
    if (download_->Failed()) {
        platform::log::Debug("bundles: " + entry_.name + " download failed: " + download_->Error());
        result_->Fail(download_->Error());
        return true;
    }
    // Read where they are: a bundle is up to tens of MiB.
    const auto download = std::exchange(download_, nullptr);
    // The local handle keeps this string alive while it is in use, as download_ no longer refers
    // to it.
    const std::string& bytes = *download->Result();
    if (const auto mismatch = entry_.Mismatch(bytes)) {
        // The count includes the download that just ended: after the first, 1 < 2 allows another;
        // after the second, 2 < 2 does not.
        const bool again = downloadsStarted_ < MaxDownloads;
        platform::log::Debug("bundles: " + entry_.name + " does not match the manifest (" + *mismatch + ")" +
                             (again ? ", fetching it again" : ""));
        if (!again) {
            result_->Fail(std::string(errors::Mismatch));
            return true;
        }
        StartDownload();
        return false;
    }
    Open(bytes, false);
    return true;
}

void BundleTransfer::Open(std::string_view bytes, bool fromCache) {
    auto archive = BundleArchive::Read(bytes, limits_);
    if (auto* error = std::get_if<std::string>(&archive)) {
        platform::log::Debug("bundles: " + entry_.name + " refused: " + *error);
        result_->Fail(std::move(*error));
        return;
    }
    if (!fromCache) {
        if (const auto failure = cache_.Store(entry_, bytes)) {
            // The bundle is still good for this run; the next run downloads it again.
            platform::log::Debug("bundles: " + entry_.name + " not cached: " + *failure);
        }
    }
    platform::log::Debug("bundles: " + entry_.name + (fromCache ? " from the cache" : " downloaded"));
    result_->Succeed(Bundle{.entry = entry_, .archive = std::move(std::get<BundleArchive>(archive))});
}

} // namespace shell::bundles
