#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Slider.hpp"
#include "shell/startup/AssetBundleManager.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace shell::startup {

// The first scene's controller: when it first runs it has the bundle manager fetch the
// manifest, then fetches and opens the lobby scene from its bundle, the slider showing the
// lobby bundle's download. When the manifest or the lobby bundle does not come (a failed
// download, a bundle that does not match the manifest), failurePanel (a message and a retry
// button wired to Retry) shows instead, and Retry starts again with the failures forgotten.
//
// It also holds the remote switch chain (GetUrl, CheckOnOff, CheckIp, ShowMinigame), three web
// documents that choose between the lobby and the scene "Main"; nothing starts it. Parts:
// "slider" (a Slider) and "failurePanel", from its own object. Main thread only.
class LoadAssetBundles final : public platform::ui::Controller {
public:
    // Bounds on a switch document: answers past this fail as "too large".
    static constexpr std::size_t MaxSwitchDocumentBytes = 64 * 1024;
    static constexpr std::string_view MinigameScene = "Main";

    static void Register(platform::ui::ComponentRegistry& registry);

    // The switch document's address, a scene setting.
    std::string url;

    // The scene paired with a bundle ("Lobby" for "scene_lobby"); "" for any other name.
    [[nodiscard]] static std::string_view GetSceneByBundleName(std::string_view bundleName);

    // Hides the failure, forgets the failed fetches and starts again.
    void Retry();

    // The remote switch chain, each step a routine of this component.
    void GetUrl();
    void CheckOnOff();
    void CheckIp();
    void ShowMinigame();

protected:
    void Start() override;

private:
    void StartUp();
    [[nodiscard]] game::AssetBundleManager::Inited LobbyContinuation();
    void LoadLobby();
    void ShowFailure();
    platform::engine::Routine GetUrlRoutine();
    platform::engine::Routine CheckOnOffRoutine();
    platform::engine::Routine CheckIpRoutine();

    platform::engine::Handle<platform::ui::Slider> slider;
    platform::engine::Handle<platform::engine::GameObject> failurePanel;
};

} // namespace shell::startup
