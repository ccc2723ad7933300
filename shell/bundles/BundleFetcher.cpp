/*
 * Fetches the manifest and then the bundles it lists, handing out async handles that are completed
 * as Update is called. A bundle's result is recorded under its address, failures included, so
 * asking again returns the same handle until ForgetFailures removes the failed ones. The manifest
 * has to succeed before a new bundle is fetched, or that bundle is recorded as failed with
 * NoManifest. Update has to be called repeatedly, as it moves the manifest download and the
 * transfers on.
 */
#include "shell/bundles/BundleFetcher.hpp"

#include "platform/log/Log.hpp"
#include "shell/bundles/BundleAddress.hpp"
#include "shell/bundles/BundleErrors.hpp"

#include <utility>

namespace shell::bundles {

using platform::engine::AsyncHandle;
using platform::engine::MakeAsync;

BundleFetcher::BundleFetcher(platform::services::Downloads& downloads, platform::services::DataFiles& files,
                             std::string baseAddress, const ArchiveLimits& limits)
    : downloads_(downloads), cache_(files), baseAddress_(std::move(baseAddress)), limits_(limits) {}

AsyncHandle<BundleManifest> BundleFetcher::FetchManifest() {
    if (manifest_ == nullptr) {
        manifest_ = MakeAsync<BundleManifest>();
        manifestDownload_ =
            downloads_.Get(BundleAddress(baseAddress_, ManifestBundleName), BundleManifest::MaxTextBytes);
    }
    return manifest_;
}

const BundleManifest* BundleFetcher::Manifest() const {
    return manifest_ != nullptr && manifest_->Result() ? &*manifest_->Result() : nullptr;
}

AsyncHandle<Bundle> BundleFetcher::Fetch(std::string_view bundleName) {
    std::string address = BundleAddress(baseAddress_, bundleName);
    if (const auto recorded = records_.find(address); recorded != records_.end()) {
        return recorded->second;
    }
    const BundleManifest* manifest = Manifest();
    if (manifest == nullptr) {
        return Failed(std::move(address), errors::NoManifest);
    }
    const BundleEntry* entry = manifest->Find(bundleName);
    if (entry == nullptr) {
        return Failed(std::move(address), errors::NotInManifest);
    }
    auto transfer = std::make_unique<BundleTransfer>(downloads_, cache_, *entry, address, limits_);
    auto result = transfer->Result();
    // A transfer may be done as soon as it is made; it then needs no Update, and its handle lives
    // on in records_.
    if (!result->IsDone()) {
        transfers_.push_back(std::move(transfer));
    }
    records_.emplace(std::move(address), result);
    return result;
}

AsyncHandle<Bundle> BundleFetcher::Recorded(std::string_view bundleName) const {
    const auto recorded = records_.find(BundleAddress(baseAddress_, bundleName));
    return recorded == records_.end() ? nullptr : recorded->second;
}

AsyncHandle<Bundle> BundleFetcher::Failed(std::string address, std::string_view error) {
    platform::log::Debug("bundles: " + address + ": " + std::string(error));
    auto result = MakeAsync<Bundle>();
    result->Fail(std::string(error));
    records_.emplace(std::move(address), result);
    return result;
}

void BundleFetcher::ForgetFailures() {
    // Handles that succeeded or are still under way stay. Dropping the NoManifest records as well
    // lets a bundle asked for too early be tried again.
    std::erase_if(records_, [](const auto& record) { return record.second->Failed(); });
    if (manifest_ != nullptr && manifest_->Failed()) {
        manifest_.reset();
    }
}

void BundleFetcher::Update() {
    UpdateManifest();
    // A transfer leaves the list when its Update returns true; the result handle stays in
    // records_.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->Update(); });
}

void BundleFetcher::UpdateManifest() {
    if (manifestDownload_ == nullptr) {
        return;
    }
    if (!manifestDownload_->IsDone()) {
        manifest_->ReportProgress(manifestDownload_->Progress());
        return;
    }
    // Cleared before the outcome is looked at, so every path below leaves no download behind and
    // later updates return at the top: manifest_ is completed once per download.
    const auto download = std::exchange(manifestDownload_, nullptr);
    if (download->Failed()) {
        platform::log::Debug("bundles: manifest download failed: " + download->Error());
        manifest_->Fail(download->Error());
        return;
    }
    auto parsed = BundleManifest::Parse(*download->Result());
    if (auto* error = std::get_if<std::string>(&parsed)) {
        platform::log::Debug("bundles: " + *error);
        manifest_->Fail(std::move(*error));
        return;
    }
    manifest_->Succeed(std::move(std::get<BundleManifest>(parsed)));
}

} // namespace shell::bundles
