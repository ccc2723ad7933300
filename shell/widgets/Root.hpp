#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/InstanceSlot.hpp"

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::widgets {

// A scene's marker: the newest to wake is Instance, which reads absent once it is destroyed.
// Main thread only.
class Root final : public platform::engine::Component {
public:
    static inline platform::engine::InstanceSlot<Root> Instance;

    // The scene-file type "Root" (no fields).
    static void Register(platform::ui::ComponentRegistry& registry);

protected:
    void Awake() override { Instance.ClaimLast(*this); }
};

} // namespace shell::widgets
