/*
 * Shows or hides a popup's backdrop, reads and writes on/off settings in the player preferences,
 * and passes scene changes on. The getters and setters share ReadSwitch and WriteSwitch, and each
 * pair must use the same key. The popup callbacks run inside the call, without animation or delay.
 */
#include "shell/popups/ManagerCalls.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/PlayerPrefs.hpp"
#include "platform/engine/SceneManager.hpp"

namespace shell::popups::manager {
namespace {

// A first read also writes: a missing key is stored as 1 and reported as on. Any stored value but
// 1 reads as off.
bool ReadSwitch(platform::engine::Engine& engine, std::string_view key) {
    auto& prefs = engine.prefs();
    if (!prefs.HasKey(key)) {
        prefs.SetInt(key, 1);
        return true;
    }
    return prefs.GetInt(key) == 1;
}

void WriteSwitch(platform::engine::Engine& engine, std::string_view key, bool enable) {
    engine.prefs().SetInt(key, enable ? 1 : 0);
}

} // namespace

void PopupShow(platform::engine::GameObject& window, std::function<void()> cb) {
    // A window without a parent has no backdrop to show, yet cb still runs.
    if (platform::engine::GameObject* backdrop = window.parent()) {
        backdrop->SetActive(true);
    }
    if (cb) {
        cb();
    }
}

void PopupHide(platform::engine::GameObject& window, std::function<void()> cb) {
    // The backdrop is still shown while cb runs; the window is used again afterwards, so cb must
    // not destroy it.
    if (cb) {
        cb();
    }
    if (platform::engine::GameObject* backdrop = window.parent()) {
        backdrop->SetActive(false);
    }
}

bool GetSoundEnable(platform::engine::Engine& engine) { return ReadSwitch(engine, "Sound"); }
void SetSoundEnable(platform::engine::Engine& engine, bool enable) { WriteSwitch(engine, "Sound", enable); }
bool GetMusicEnable(platform::engine::Engine& engine) { return ReadSwitch(engine, "Music"); }
void SetMusicEnable(platform::engine::Engine& engine, bool enable) { WriteSwitch(engine, "Music", enable); }
bool GetInviteEnable(platform::engine::Engine& engine) { return ReadSwitch(engine, "Invite"); }
void SetInviteEnable(platform::engine::Engine& engine, bool enable) { WriteSwitch(engine, "Invite", enable); }

void LoadScene(platform::engine::Engine& engine, std::string_view sceneName) { engine.scenes().LoadScene(sceneName); }

} // namespace shell::popups::manager
