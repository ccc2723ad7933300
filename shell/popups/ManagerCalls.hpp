#pragma once

#include <functional>
#include <string_view>

namespace platform::engine {
class Engine;
class GameObject;
} // namespace platform::engine

// What the popups ask of the persistent manager: the popups' opening and closing, the stored
// switches, scene changes. Main thread only.
namespace shell::popups::manager {

// A popup is a window whose parent is its backdrop. Show: the backdrop shown, then cb.
// Hide: cb, then the backdrop hidden.
void PopupShow(platform::engine::GameObject& window, std::function<void()> cb = {});
void PopupHide(platform::engine::GameObject& window, std::function<void()> cb = {});

// The switches "Sound", "Music" and "Invite": a stored 1 is on; a missing key is stored as 1.
[[nodiscard]] bool GetSoundEnable(platform::engine::Engine& engine);
void SetSoundEnable(platform::engine::Engine& engine, bool enable);
[[nodiscard]] bool GetMusicEnable(platform::engine::Engine& engine);
void SetMusicEnable(platform::engine::Engine& engine, bool enable);
[[nodiscard]] bool GetInviteEnable(platform::engine::Engine& engine);
void SetInviteEnable(platform::engine::Engine& engine, bool enable);

// Opens the scene in place of the current one.
void LoadScene(platform::engine::Engine& engine, std::string_view sceneName);

} // namespace shell::popups::manager
