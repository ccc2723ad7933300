#include "platform/ui/ToggleGroup.hpp"

#include "platform/ui/Toggle.hpp"

#include <algorithm>

namespace platform::ui {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(members_.begin(), members_.end(), [](const auto& member) {
        const Toggle* toggle = member.Get();
        return toggle != nullptr && toggle->isOn();
    });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> live;
    for (const auto& member : members_) {
        if (Toggle* toggle = member.Get()) {
            live.push_back(toggle);
        }
    }
    return live;
}

void ToggleGroup::Join(Toggle& toggle) {
    std::erase_if(members_, [](const auto& member) { return !member; });
    if (std::none_of(members_.begin(), members_.end(), [&toggle](const auto& member) { return member.Refers(&toggle); })) {
        members_.emplace_back(toggle);
    }
}

void ToggleGroup::Leave(const Toggle& toggle) {
    std::erase_if(members_, [&toggle](const auto& member) { return member.Refers(&toggle) || !member; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    // Members taken first: an off handler may change the group.
    for (Toggle* other : toggles()) {
        if (other != &toggle && other->isOn()) {
            if (notify) {
                other->SetIsOn(false);
            } else {
                other->SetIsOnWithoutNotify(false);
            }
        }
    }
}

} // namespace platform::ui
