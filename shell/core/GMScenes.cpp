// GM: scene changes, delays and the popups' animation.
#include "shell/core/GM.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "shell/startup/AssetBundleManager.hpp"
#include "shell/startup/SceneBundles.hpp"

#include <utility>

namespace RozIz::client {
namespace {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Routine;
using platform::engine::Vec3;
using platform::engine::WaitSeconds;

} // namespace

// Opens scenes behind a loading panel, runs callbacks after a delay, and plays the two-leg scale
// animation of popups. A scene load shows the panel first and hides it from the load's completion
// callback; the delayed form waits and then takes the same path. Work that finishes later reaches
// the manager or the popup through a handle, since either can be gone by then, and in that case
// does nothing.
void GM::LoadScene(std::string_view sceneName) {
    const std::string_view bundleName = shell::startup::BundleOfScene(sceneName);
    ShowLoading();
    auto* bundles = game::AssetBundleManager::Instance.Get();
    if (bundles == nullptr) {
        // As a failed load: the loading panel closes by its own time-out.
        platform::log::Debug("GM: no bundle manager to open " + std::string(sceneName));
        return;
    }
    bundles->LoadLevelAsync(std::string(bundleName), std::string(sceneName), {}, {}, [self = Handle<GM>(*this)] {
        if (GM* gm = self.Get()) {
            gm->HideLoading();
        }
    });
}

// The name is taken by value because the coroutine runs on after the call returns; a view could
// dangle by the time the wait ends.
Routine GM::LoadSceneWithDelay(std::string sceneName, float seconds) {
    const Handle<GM> self(*this);
    co_await WaitSeconds(seconds);
    if (GM* gm = self.Get()) {
        gm->LoadScene(sceneName);
    }
}

void GM::Delay(float seconds, std::function<void()> cb) { StartRoutine(DelayRoutine(seconds, std::move(cb))); }

Routine GM::DelayRoutine(float seconds, std::function<void()> cb) {
    co_await WaitSeconds(seconds);
    if (cb) {
        cb();
    }
}

void GM::SetLoadingIcon(shell::widgets::LoadingIcon* icon) {
    loadingIcon = icon != nullptr ? Handle<shell::widgets::LoadingIcon>(*icon) : Handle<shell::widgets::LoadingIcon>();
}

void GM::ShowLoading() {
    if (auto* icon = loadingIcon.Get()) {
        if (GameObject* panel = icon->gameObject().parent()) {
            panel->SetActive(true);
        }
        icon->Show();
    }
}

void GM::HideLoading() {
    if (auto* icon = loadingIcon.Get()) {
        icon->Hide();
    }
}

void GM::PopupShow(GameObject& popup, std::function<void()> cb) {
    if (GameObject* backdrop = popup.parent()) {
        backdrop->SetActive(true);
    }
    // Read before the first tween changes it; the second leg returns to this scale.
    const float scale = popup.transform().localScale().x;
    auto& tweens = engine().tweens();
    tweens.Scale(popup, PopupPeakScale, PopupLegSeconds)
        .OnComplete([&tweens, target = Handle<GameObject>(popup), scale, cb = std::move(cb)] {
            if (GameObject* live = target.Get()) {
                tweens.Scale(*live, scale, PopupLegSeconds);
                // Runs as the second leg starts, not when it ends, so the popup is still on its
                // way back to its own scale here.
                if (cb) {
                    cb();
                }
            }
        });
}

void GM::PopupHide(GameObject& popup, std::function<void()> cb) {
    const float scale = popup.transform().localScale().x;
    auto& tweens = engine().tweens();
    tweens.Scale(popup, PopupPeakScale, PopupLegSeconds)
        .OnComplete([&tweens, target = Handle<GameObject>(popup), scale, cb = std::move(cb)]() mutable {
            GameObject* live = target.Get();
            if (live == nullptr) {
                return;
            }
            // With a scale of 1 the popup goes to the peak, then to 0.8, and is set back to 1 once
            // its backdrop is inactive, so the next PopupShow reads the full scale again.
            tweens.Scale(*live, scale - 0.2f, PopupLegSeconds).OnComplete([target, scale, cb = std::move(cb)] {
                if (!target) {
                    return;
                }
                if (cb) {
                    cb();
                }
                GameObject* shrunk = target.Get();
                if (shrunk == nullptr) {
                    return; // the callback destroyed it
                }
                if (GameObject* backdrop = shrunk->parent()) {
                    backdrop->SetActive(false);
                }
                shrunk->transform().SetLocalScale(Vec3{scale, scale, 0.0f});
            });
        });
}

} // namespace RozIz::client
