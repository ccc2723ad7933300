#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/EventHandlers.hpp"

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::widgets {

// Plays the lobby's click sound when its object is clicked, through the lobby's controller
// (messaging::upward::Instance<LobbyController>), which plays it when the sound switch is on.
// Outside the lobby it does nothing. Main thread only.
class ButtonClick final : public platform::engine::Component, public platform::ui::PointerClickHandler {
public:
    // The scene-file type "ButtonClick" (no fields).
    static void Register(platform::ui::ComponentRegistry& registry);

    void OnPointerClick(const platform::ui::PointerEventData& data) override;
};

} // namespace shell::widgets
