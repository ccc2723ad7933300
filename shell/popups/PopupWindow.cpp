/*
 * Opens and closes one panel and its window, through the manager when there is one. Open and Close
 * first call Settle, which stops running tweens and restores the scale stored by the constructor,
 * then hand over to the manager or switch the panel directly. Whether the popup is open is read
 * from the panel's active flag, not stored here.
 */
#include "shell/popups/PopupWindow.hpp"

#include "platform/engine/Engine.hpp"
#include "shell/core/GM.hpp"

#include <utility>

namespace shell::popups {
namespace {

using RozIz::client::GM;

} // namespace

PopupWindow::PopupWindow(platform::engine::GameObject& panel) : panel_(panel) {
    if (const platform::engine::GameObject* window = panel.GetChild(0)) {
        // Only x is read, and Settle applies it to both x and y, so the window is expected to be
        // scaled evenly.
        restScale_ = window->transform().localScale().x;
    }
}

bool PopupWindow::IsOpen() const {
    const platform::engine::GameObject* panel = panel_.Get();
    return panel != nullptr && panel->activeSelf();
}

platform::engine::GameObject* PopupWindow::Settle() const {
    platform::engine::GameObject* panel = panel_.Get();
    platform::engine::GameObject* window = panel != nullptr ? panel->GetChild(0) : nullptr;
    if (window != nullptr) {
        // Killed tweens skip their OnComplete: a pending close no longer hides the panel.
        window->engine().tweens().Kill(*window);
        window->transform().SetLocalScale({restScale_, restScale_, 1.0f});
    }
    return window;
}

void PopupWindow::Open() {
    platform::engine::GameObject* panel = panel_.Get();
    if (panel == nullptr) {
        return;
    }
    platform::engine::GameObject* window = Settle();
    if (GM* gm = GM::instance.Get(); gm != nullptr && window != nullptr) {
        gm->PopupShow(*window);
    } else {
        panel->SetActive(true);
    }
}

void PopupWindow::Close(std::function<void()> cb) {
    if (!IsOpen()) {
        return;
    }
    platform::engine::GameObject* window = Settle();
    if (GM* gm = GM::instance.Get(); gm != nullptr && window != nullptr) {
        gm->PopupHide(*window, std::move(cb));
        return;
    }
    if (cb) {
        cb();
    }
    // Looked up afresh, because cb may have destroyed the panel.
    if (platform::engine::GameObject* panel = panel_.Get()) {
        panel->SetActive(false);
    }
}

void PopupWindow::HideAtOnce() {
    if (platform::engine::GameObject* panel = panel_.Get()) {
        // Settling first keeps a tween still under way from acting on the hidden popup, and leaves
        // the window at its resting size for the next Open.
        Settle();
        panel->SetActive(false);
    }
}

} // namespace shell::popups
