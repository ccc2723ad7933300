#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/InstanceSlot.hpp"

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::community {

// The root of the prefab "popups/Community": a canvas just under the popup owner's (so its
// alerts, toasts and loading panel show over these popups) holding the mailbox, the feedback,
// the rankings and game history, the profile with the nickname and phone popups, the free
// gold and the card-room browser. It lives across scene changes like the popup owner: the
// first to wake keeps `instance`, a later copy destroys itself. When it wakes it hands every
// popup below it to the popup owner's registry under its object's name, so it must wake after
// the owner (placed after it in the first scene). Main thread only.
class CommunityPopups final : public platform::engine::Component {
public:
    static inline platform::engine::InstanceSlot<CommunityPopups> instance;

    // The scene-file type "CommunityPopups" (no fields).
    static void Register(platform::ui::ComponentRegistry& registry);

protected:
    void Awake() override;
};

} // namespace shell::community
