#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/engine/Routine.hpp"
#include "shell/bundles/Bundle.hpp"
#include "shell/bundles/BundleFetcher.hpp"
#include "shell/startup/BundleScenes.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Fetches the scene bundles of the bundle server at baseAssetUrl and opens the scenes inside
// them, for the whole run. A bundle's address is "{baseAssetUrl}/android/{bundle}"; the
// manifest is fetched on every run, scene bundles come from the cache while the manifest
// gives the same hash, and nothing is opened that does not match the manifest
// (shell::bundles::BundleFetcher). A bundle is fetched at most once per run; a failure stays
// recorded until ForgetFailures (the start-up screen's retry).
//
// Placed in the first scene; when it wakes it becomes Instance (the newest always does) and
// survives scene changes, and takes the downloads, the data files and the bundle base address
// from the engine's ScreenContext (without one every fetch fails). Callbacks run inside
// routines of this manager, on the main thread; a callback that outlives its caller's objects
// must hold handles, not pointers.
class AssetBundleManager final : public platform::engine::Component {
public:
    static inline platform::engine::InstanceSlot<AssetBundleManager> Instance;

    static constexpr std::string_view InitFailure = "Init failure! can't download assetBundle.";

    using Progress = std::function<void(float fraction)>;
    // The error text, or nothing on success.
    using Inited = std::function<void(const std::optional<std::string>& error)>;
    using Finished = std::function<void()>;
    using Failed = std::function<void(const std::string& error)>;
    // The bundle, or null on failure; valid for the rest of the run.
    using Delivered = std::function<void(const shell::bundles::Bundle* bundle)>;

    AssetBundleManager();
    ~AssetBundleManager() override;

    // What reads the scene files of a bundle, in place of the UI's scene-file loader (which
    // the manager uses when the engine has a Ui); it must outlive the manager.
    shell::startup::BundleScenes* bundleScenes = nullptr;

    // Fetches the manifest, then calls inited with nothing, or with InitFailure when the
    // manifest is not available (its own error goes to the log).
    void Init(Inited inited);

    // Starts the level routine and returns at once: the bundle (the finished fetch, the one
    // under way, or a new one), progress 0..1 to onUpdateProgress each frame and 1 at the end,
    // then the scene opened in place of the current ones with its progress to
    // onLoadSceneProgress, then onFinished once. When the bundle fails, holds no scene or the
    // scene does not open, the reason is logged and given to onFailed, and onFinished is
    // never called. Any callback may be empty.
    void LoadLevelAsync(std::string bundleName, std::string sceneName, Progress onUpdateProgress,
                        Progress onLoadSceneProgress, Finished onFinished, Failed onFailed = {});

    // The bundle routine: the bundle's fetch, with its progress each frame, then 1 and the
    // bundle, or null with the error logged. Touches only the fetch once started, so the
    // caller may run it on any component.
    [[nodiscard]] platform::engine::Routine LoadAssetBundle(std::string bundleName, Progress onUpdateProgress,
                                                            Delivered onFinished);

    // The bundle of a finished, successful fetch of that name; null when none was started,
    // it is under way or it failed. Valid for the rest of the run.
    [[nodiscard]] const shell::bundles::Bundle* GetLoadedAssetBundle(std::string_view bundleName) const;

    // The manifest fetched this run lists the bundle (false before it has come, or with a
    // bundle name that is empty).
    [[nodiscard]] bool Offers(std::string_view bundleName) const;

    [[nodiscard]] static std::string_view GetTargetPlatformAssetBundleName();

    // Drops the failed fetches (the manifest's too), so the next calls fetch again.
    void ForgetFailures();

protected:
    void Awake() override;
    void Update() override;

private:
    platform::engine::Routine InitRoutine(Inited inited);
    platform::engine::Routine LevelRoutine(std::string bundleName, std::string sceneName, Progress onUpdateProgress,
                                           Progress onLoadSceneProgress, Finished onFinished, Failed onFailed);

    // Made when the manager wakes.
    std::unique_ptr<shell::bundles::BundleFetcher> fetcher_;
    std::unique_ptr<shell::startup::BundleScenes> uiScenes_;
};

} // namespace game
