#include "shell/widgets/LoadingIcon.hpp"

#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"

#include <cmath>
#include <string>

namespace shell::widgets {

void LoadingIcon::Start() { angle_ = transform().localRotation(); }

void LoadingIcon::Update() {
    const float delta = engine().time().deltaTime();
    if (timeOut_ > 0.0f) {
        timeOut_ -= delta;
        if (timeOut_ <= 0.0f) {
            ClosePanel();
        }
    }
    // Kept within a turn so a spinner left running for hours keeps its precision.
    angle_ = std::fmod(angle_ + (rotateRight ? -delta : delta) * speed, 360.0f);
    transform().SetLocalRotation(angle_);
}

void LoadingIcon::ClosePanel() {
    if (platform::engine::GameObject* panel = gameObject().parent()) {
        panel->SetActive(false);
    }
    if (!reachability_.IsReachable()) {
        if (const auto popups = messaging::upward::Instance<messaging::upward::UIController>::Get()) {
            popups->Alert(std::string(OfflineAlert), true);
        }
    }
}

} // namespace shell::widgets
