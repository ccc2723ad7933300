#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Toggle.hpp"

// What the shop's popups do to their parts, each a no-op on a part that is gone. Main thread
// only.
namespace shell::shop::widgets {

inline void SetActive(const platform::engine::Handle<platform::engine::GameObject>& object, bool active) {
    if (platform::engine::GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}

// Shows or hides the toggle's object.
inline void ShowToggle(const platform::engine::Handle<platform::ui::Toggle>& toggle, bool shown) {
    if (platform::ui::Toggle* live = toggle.Get()) {
        live->gameObject().SetActive(shown);
    }
}

[[nodiscard]] inline bool IsOn(const platform::engine::Handle<platform::ui::Toggle>& toggle) {
    const platform::ui::Toggle* live = toggle.Get();
    return live != nullptr && live->isOn();
}

// Switches it on, telling its listeners when that is a change.
inline void SwitchOn(const platform::engine::Handle<platform::ui::Toggle>& toggle) {
    if (platform::ui::Toggle* live = toggle.Get()) {
        live->SetIsOn(true);
    }
}

} // namespace shell::shop::widgets
