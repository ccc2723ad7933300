#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"

#include <functional>

namespace shell::popups {

// One popup of the owner: a panel (the dimmed backdrop) whose first child is the window that
// animates. Opening and closing go through the manager's popup show and hide (GM::PopupShow,
// GM::PopupHide; without a manager, or a window, the panel shows and hides at once). Either one
// first cuts short an animation still running on the window and puts the window back at its
// resting scale: a popup opened while it is closing stays open, and every animation starts
// from the window's own size. Main thread only.
class PopupWindow {
public:
    PopupWindow() = default;
    // The window's scale now is its resting scale. A panel without a child opens and closes
    // without animation.
    explicit PopupWindow(platform::engine::GameObject& panel);

    void Open();
    // cb runs once the window has shrunk, before the panel is hidden. A closed popup does
    // nothing (cb does not run).
    void Close(std::function<void()> cb = {});
    // Hidden at once, without animation.
    void HideAtOnce();

private:
    [[nodiscard]] bool IsOpen() const;
    // Cuts short what runs on the window and puts it at its resting scale; the window, or null.
    platform::engine::GameObject* Settle() const;

    platform::engine::Handle<platform::engine::GameObject> panel_;
    float restScale_ = 1.0f;
};

} // namespace shell::popups
