#include "shell/shop/ShopPopups.hpp"

#include "platform/log/Log.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "shell/popups/UIController.hpp"

namespace shell::shop {

void ShopPopups::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<ShopPopups>("ShopPopups").Method("BtnClick", &ShopPopups::BtnClick);
}

void ShopPopups::Awake() { instance.ClaimPersistent(*this); }

// After Awake: the popup owner may come later in the same scene.
void ShopPopups::Start() {
    shell::popups::UIController* popups = shell::popups::UIController::instance.Get();
    if (popups == nullptr) {
        platform::log::Debug("shop: no popup owner for the shop's popups");
        return;
    }
    popups->popups().AddBelow(gameObject());
}

void ShopPopups::BtnClick() {
    if (shell::popups::UIController* popups = shell::popups::UIController::instance.Get()) {
        popups->BtnClick();
    }
}

} // namespace shell::shop
