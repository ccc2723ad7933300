#include "shell/startup/AssetBundleManager.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/log/Log.hpp"
#include "shell/bundles/BundleAddress.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/startup/UiBundleScenes.hpp"

#include <utility>

namespace game {
namespace {

using platform::engine::NextFrame;
using platform::engine::Routine;

void Report(const AssetBundleManager::Progress& onProgress, float fraction) {
    if (onProgress) {
        onProgress(fraction);
    }
}

void Fail(const AssetBundleManager::Failed& onFailed, std::string_view sceneName, const std::string& error) {
    platform::log::Debug("scene " + std::string(sceneName) + " not opened: " + error);
    if (onFailed) {
        onFailed(error);
    }
}

constexpr std::string_view NoServices = "no screen services to fetch bundles with";

// A fetch that fails at once, for a manager without services.
template <class T>
platform::engine::AsyncHandle<T> Unavailable() {
    auto op = platform::engine::MakeAsync<T>();
    op->Fail(std::string(NoServices));
    return op;
}

} // namespace

AssetBundleManager::AssetBundleManager() = default;
AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::Awake() {
    Instance.ClaimLast(*this);
    platform::engine::DontDestroyOnLoad(gameObject());
    if (const auto* context = shell::context::ScreenContext::Of(engine())) {
        auto& services = context->services();
        fetcher_ = std::make_unique<shell::bundles::BundleFetcher>(services.downloads, services.files,
                                                                   context->settings().bundleBaseAddress);
    } else {
        platform::log::Debug(std::string("AssetBundleManager: ") + std::string(NoServices));
    }
    if (auto* ui = platform::ui::Ui::Of(engine())) {
        uiScenes_ = std::make_unique<shell::startup::UiBundleScenes>(*ui);
    }
}

void AssetBundleManager::Update() {
    if (fetcher_ != nullptr) {
        fetcher_->Update();
    }
}

void AssetBundleManager::ForgetFailures() {
    if (fetcher_ != nullptr) {
        fetcher_->ForgetFailures();
    }
}

std::string_view AssetBundleManager::GetTargetPlatformAssetBundleName() { return shell::bundles::TargetPlatformFolder; }

void AssetBundleManager::Init(Inited inited) { StartRoutine(InitRoutine(std::move(inited))); }

Routine AssetBundleManager::InitRoutine(Inited inited) {
    const auto manifest =
        fetcher_ != nullptr ? fetcher_->FetchManifest() : Unavailable<shell::bundles::BundleManifest>();
    co_await manifest;
    if (manifest->Failed()) {
        platform::log::Debug("bundle manifest: " + manifest->Error());
        if (inited) {
            inited(std::string(InitFailure));
        }
    } else if (inited) {
        inited(std::nullopt);
    }
}

void AssetBundleManager::LoadLevelAsync(std::string bundleName, std::string sceneName, Progress onUpdateProgress,
                                        Progress onLoadSceneProgress, Finished onFinished, Failed onFailed) {
    StartRoutine(LevelRoutine(std::move(bundleName), std::move(sceneName), std::move(onUpdateProgress),
                              std::move(onLoadSceneProgress), std::move(onFinished), std::move(onFailed)));
}

Routine AssetBundleManager::LoadAssetBundle(std::string bundleName, Progress onUpdateProgress, Delivered onFinished) {
    const auto fetch = fetcher_ != nullptr ? fetcher_->Fetch(bundleName) : Unavailable<shell::bundles::Bundle>();
    while (!fetch->IsDone()) {
        Report(onUpdateProgress, fetch->Progress());
        co_await NextFrame();
    }
    if (fetch->Failed()) {
        if (onFinished) {
            onFinished(nullptr);
        }
        platform::log::Debug("bundle " + bundleName + ": " + fetch->Error());
        co_return;
    }
    Report(onUpdateProgress, 1.0f);
    if (onFinished) {
        onFinished(&*fetch->Result());
    }
}

const shell::bundles::Bundle* AssetBundleManager::GetLoadedAssetBundle(std::string_view bundleName) const {
    const auto record = fetcher_ != nullptr ? fetcher_->Recorded(bundleName) : nullptr;
    return record != nullptr && record->Result() ? &*record->Result() : nullptr;
}

bool AssetBundleManager::Offers(std::string_view bundleName) const {
    const auto* manifest = fetcher_ != nullptr ? fetcher_->Manifest() : nullptr;
    return manifest != nullptr && !bundleName.empty() && manifest->Find(bundleName) != nullptr;
}

Routine AssetBundleManager::LevelRoutine(std::string bundleName, std::string sceneName, Progress onUpdateProgress,
                                         Progress onLoadSceneProgress, Finished onFinished, Failed onFailed) {
    auto record = fetcher_ != nullptr ? fetcher_->Recorded(bundleName) : nullptr;
    if (record == nullptr) {
        co_await LoadAssetBundle(bundleName, onUpdateProgress, {});
        record = fetcher_ != nullptr ? fetcher_->Recorded(bundleName) : Unavailable<shell::bundles::Bundle>();
    } else {
        // Another load of the same bundle is under way (or done): share its fetch.
        while (!record->IsDone()) {
            Report(onUpdateProgress, record->Progress());
            co_await NextFrame();
        }
    }
    Report(onUpdateProgress, 1.0f);
    if (!record->Result()) {
        Fail(onFailed, sceneName, record->Error());
        co_return;
    }
    shell::startup::BundleScenes* reader = bundleScenes != nullptr ? bundleScenes : uiScenes_.get();
    if (reader == nullptr) {
        Fail(onFailed, sceneName, "no reader of scene files");
        co_return;
    }
    if (reader->Register(engine().scenes(), *record->Result()).empty()) {
        Fail(onFailed, sceneName, "bundle " + bundleName + " holds no scene");
        co_return;
    }
    const auto opening = engine().scenes().LoadScene(sceneName);
    while (!opening->IsDone()) {
        Report(onLoadSceneProgress, opening->Progress());
        co_await NextFrame();
    }
    if (opening->Failed()) {
        Fail(onFailed, sceneName, opening->Error());
        co_return;
    }
    if (onFinished) {
        onFinished();
    }
}

} // namespace game
