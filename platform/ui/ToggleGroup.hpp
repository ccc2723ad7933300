#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

#include <vector>

namespace platform::ui {

class Toggle;

// Toggles of which at most one is on (exactly one when switching off is not allowed, once one
// was turned on). Its members join through Toggle::SetGroup and stay while inactive. The group
// acts while it is enabled, whether or not its object is active. Main thread only.
class ToggleGroup : public engine::Component {
public:
    ToggleGroup() = default;
    // A copy starts empty: its toggles join it as they are copied.
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff_(other.allowSwitchOff_) {}
    ToggleGroup& operator=(const ToggleGroup&) = delete;

    [[nodiscard]] bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    [[nodiscard]] bool AnyTogglesOn() const;
    // The live members, in the order they joined.
    [[nodiscard]] std::vector<Toggle*> toggles() const;

    // The toggles' side.
    void Join(Toggle& toggle);
    void Leave(const Toggle& toggle);
    // Turns every other member off, telling them when notify.
    void NotifyToggleOn(const Toggle& toggle, bool notify);

private:
    bool allowSwitchOff_ = false;
    std::vector<engine::Handle<Toggle>> members_;
};

} // namespace platform::ui
