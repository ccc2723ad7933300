/*
 * Counts down inside the per-frame update and closes the parent panel at the end. Show and Hide
 * merely set the remaining time, so a later call replaces an earlier one, and the closing itself
 * happens in Update.
 */
#include "shell/widgets/LoadingIcon.hpp"

#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "shell/context/ScreenContext.hpp"

#include <string>

namespace shell::widgets {

void LoadingIcon::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<LoadingIcon>("LoadingIcon")
        .Field("speed", &LoadingIcon::speed)
        .Field("rotateRight", &LoadingIcon::rotateRight);
}

void LoadingIcon::Update() {
    if (timeOut_ > 0.0) {
        timeOut_ -= engine().time().preciseDeltaTime();
        // A remainder within the slack counts as run out, so rounding in the summed frame times
        // does not cost an extra frame.
        if (timeOut_ <= platform::engine::FrameTime::DeadlineSlack) {
            // Cleared before closing, so a Show made while the panel closes keeps its new time.
            timeOut_ = 0.0;
            ClosePanel();
        }
    }
    Turn();
}

void LoadingIcon::ClosePanel() {
    if (platform::engine::GameObject* panel = gameObject().parent()) {
        panel->SetActive(false);
    }
    const auto* context = shell::context::ScreenContext::Of(engine());
    // Without a context the network state is unknown and no alert is shown.
    if (context == nullptr || context->services().reachability.IsReachable()) {
        return;
    }
    if (const auto popups = messaging::upward::Instance<messaging::upward::UIController>::Get()) {
        popups->Alert(std::string(OfflineAlert), true);
    } else {
        platform::log::Debug("Loading icon: offline and no popup owner to say \"" + std::string(OfflineAlert) + "\"");
    }
}

} // namespace shell::widgets
