#include "shell/widgets/LoadingIcon.hpp"

#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "shell/context/ScreenContext.hpp"

#include <cmath>
#include <string>

namespace shell::widgets {

void LoadingIcon::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<LoadingIcon>("LoadingIcon")
        .Field("speed", &LoadingIcon::speed)
        .Field("rotateRight", &LoadingIcon::rotateRight);
}

void LoadingIcon::Start() { angle_ = transform().localRotation(); }

void LoadingIcon::Update() {
    const auto& time = engine().time();
    if (timeOut_ > 0.0) {
        timeOut_ -= time.preciseDeltaTime();
        if (timeOut_ <= platform::engine::FrameTime::DeadlineSlack) {
            timeOut_ = 0.0;
            ClosePanel();
        }
    }
    const float delta = time.deltaTime();
    // Kept within a turn so a spinner left running for hours keeps its precision.
    angle_ = std::fmod(angle_ + (rotateRight ? -delta : delta) * speed, 360.0f);
    transform().SetLocalRotation(angle_);
}

void LoadingIcon::ClosePanel() {
    if (platform::engine::GameObject* panel = gameObject().parent()) {
        panel->SetActive(false);
    }
    const auto* context = shell::context::ScreenContext::Of(engine());
    if (context != nullptr && !context->services().reachability.IsReachable()) {
        if (const auto popups = messaging::upward::Instance<messaging::upward::UIController>::Get()) {
            popups->Alert(std::string(OfflineAlert), true);
        }
    }
}

} // namespace shell::widgets
