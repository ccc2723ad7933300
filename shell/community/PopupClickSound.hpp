#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/EventHandlers.hpp"

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::community {

// The popups' click sound on a button of the community's popups and rows, which live in prefab
// files of their own and cannot name the popup owner in their wired calls: a click asks the
// owner (UIController::BtnClick, which plays it when the sound switch is on). Main thread only.
class PopupClickSound final : public platform::engine::Component, public platform::ui::PointerClickHandler {
public:
    // The scene-file type "PopupClickSound" (no fields).
    static void Register(platform::ui::ComponentRegistry& registry);

    void OnPointerClick(const platform::ui::PointerEventData& data) override;
};

} // namespace shell::community
