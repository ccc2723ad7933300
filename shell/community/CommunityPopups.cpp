/*
 * Keeps one community root alive and hands its popups to the popup owner. The claim comes first,
 * so a later copy returns before it can register popups of its own.
 */
#include "shell/community/CommunityPopups.hpp"

#include "platform/log/Log.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "shell/community/CommunityContext.hpp"
#include "shell/popups/UIController.hpp"

namespace shell::community {

void CommunityPopups::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<CommunityPopups>("CommunityPopups");
}

void CommunityPopups::Awake() {
    if (!instance.ClaimPersistent(*this)) {
        return;
    }
    shell::popups::UIController* owner = Popups();
    // Without an owner the root stays claimed but its popups are not registered, and Awake does
    // not try again.
    if (owner == nullptr) {
        platform::log::Debug("community: no popup owner to open the popups");
        return;
    }
    owner->popups().AddBelow(gameObject());
}

} // namespace shell::community
