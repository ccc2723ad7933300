#include "shell/startup/LoadAssetBundles.hpp"

#include "platform/log/Log.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/startup/AssetBundleManager.hpp"
#include "shell/startup/SceneBundles.hpp"

#include <optional>
#include <string>

namespace shell::startup {

using platform::engine::Handle;
using RozIz::client::CPlayer;

void LoadAssetBundles::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<LoadAssetBundles>("LoadAssetBundles")
        .Field("url", &LoadAssetBundles::url)
        .Part("slider", &LoadAssetBundles::slider)
        .Part("failurePanel", &LoadAssetBundles::failurePanel)
        .Method("Retry", &LoadAssetBundles::Retry)
        .Method("GetUrl", &LoadAssetBundles::GetUrl);
}

std::string_view LoadAssetBundles::GetSceneByBundleName(std::string_view bundleName) {
    return SceneOfBundle(bundleName);
}

void LoadAssetBundles::Start() { StartUp(); }

void LoadAssetBundles::StartUp() {
    auto* bundles = game::AssetBundleManager::Instance.Get();
    if (bundles == nullptr) {
        platform::log::Debug("LoadAssetBundles: no bundle manager in the first scene");
        ShowFailure();
        return;
    }
    bundles->Init(LobbyContinuation());
}

// The lobby is asked for whatever Init reports: without a manifest it fails at once.
game::AssetBundleManager::Inited LoadAssetBundles::LobbyContinuation() {
    return [self = Handle<LoadAssetBundles>(*this)](const std::optional<std::string>&) {
        if (auto* live = self.Get()) {
            live->LoadLobby();
        }
    };
}

void LoadAssetBundles::LoadLobby() {
    auto* bundles = game::AssetBundleManager::Instance.Get();
    if (bundles == nullptr) {
        ShowFailure();
        return;
    }
    const std::string_view lobby = CPlayer::SCENE_LOBBY_AS;
    bundles->LoadLevelAsync(
        std::string(lobby), std::string(GetSceneByBundleName(lobby)),
        [bar = slider](float fraction) {
            if (auto* live = bar.Get()) {
                live->SetValue(fraction);
            }
        },
        {}, {},
        [self = Handle<LoadAssetBundles>(*this)](const std::string&) {
            if (auto* live = self.Get()) {
                live->ShowFailure();
            }
        });
}

// The message takes the progress bar's place (a failed load has filled it).
void LoadAssetBundles::ShowFailure() {
    if (auto* bar = slider.Get()) {
        bar->gameObject().SetActive(false);
    }
    if (auto* panel = failurePanel.Get()) {
        panel->SetActive(true);
    }
}

void LoadAssetBundles::Retry() {
    if (auto* panel = failurePanel.Get()) {
        panel->SetActive(false);
    }
    if (auto* bar = slider.Get()) {
        bar->SetValue(0.0f);
        bar->gameObject().SetActive(true);
    }
    if (auto* bundles = game::AssetBundleManager::Instance.Get()) {
        bundles->ForgetFailures();
    }
    StartUp();
}

} // namespace shell::startup
