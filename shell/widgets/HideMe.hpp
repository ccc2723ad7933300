#pragma once

#include "platform/engine/Component.hpp"

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::widgets {

// Hides its object a while after it is shown: each time the object is enabled, HideMeNow is
// scheduled waitFor seconds later (a timer "HideMeNow", which outlives deactivation, so
// showing it twice schedules two). Main thread only.
class HideMe final : public platform::engine::Component {
public:
    // The scene-file type "HideMe": field "waitFor"; operation "HideMeNow".
    static void Register(platform::ui::ComponentRegistry& registry);

    // Seconds; a scene setting.
    float waitFor = 3.0f;

    // Deactivates the object when it is active.
    void HideMeNow();

protected:
    void OnEnable() override;
};

} // namespace shell::widgets
