#include "shell/community/PopupClickSound.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "shell/community/CommunityContext.hpp"
#include "shell/popups/UIController.hpp"

namespace shell::community {

void PopupClickSound::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<PopupClickSound>("PopupClickSound");
}

void PopupClickSound::OnPointerClick(const platform::ui::PointerEventData& /*data*/) {
    if (auto* popups = Popups()) {
        popups->BtnClick();
    }
}

} // namespace shell::community
