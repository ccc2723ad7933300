/*
 * Switches the sprite renderer on and off as it enters and leaves view, through the handle Awake
 * takes.
 */
#include "table/ShowHideAuto.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/log/Log.hpp"

namespace RozIz::client {

void ShowHideAuto::Awake() {
    // Without a renderer sr is left as it was; while it is empty, both handlers only log.
    if (auto* renderer = gameObject().Get<platform::ui::SpriteRenderer>()) {
        sr = platform::engine::Handle<platform::ui::SpriteRenderer>(*renderer);
    }
}

void ShowHideAuto::OnBecameVisible() {
    if (auto* renderer = sr.Get()) {
        renderer->SetEnabled(true);
    }
    platform::log::Debug("visibel");
}

void ShowHideAuto::OnBecameInvisible() {
    if (auto* renderer = sr.Get()) {
        renderer->SetEnabled(false);
    }
    platform::log::Debug("hide");
}

} // namespace RozIz::client
