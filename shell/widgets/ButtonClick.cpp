/*
 * Passes a pointer click on to the lobby's controller, which is looked up anew at each click, so
 * the component keeps no pointer that could go stale.
 */
#include "shell/widgets/ButtonClick.hpp"

#include "messaging/upward/Instance.hpp"
#include "messaging/upward/LobbyController.hpp"
#include "platform/ui/ComponentRegistry.hpp"

namespace shell::widgets {

void ButtonClick::Register(platform::ui::ComponentRegistry& registry) { registry.Register<ButtonClick>("ButtonClick"); }

void ButtonClick::OnPointerClick(const platform::ui::PointerEventData& /*data*/) {
    if (const auto lobby = messaging::upward::Instance<messaging::upward::LobbyController>::Get()) {
        lobby->SoundClick();
    }
}

} // namespace shell::widgets
