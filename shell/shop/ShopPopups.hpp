#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/InstanceSlot.hpp"

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::shop {

// The root of the shop's prefab ("shop/Shop": a canvas just under the popup owner's, so its
// alerts, confirms and loading panel show over the shop's popups). The first one to wake
// survives scene changes (a later copy destroys itself); when it first updates it hands the
// popups below it to the popup owner's registry under their objects' names, "rechargePanel"
// and "exchangePanel", which UIController::ShowAuthen opens. Main thread only.
class ShopPopups final : public platform::engine::Component {
public:
    static inline platform::engine::InstanceSlot<ShopPopups> instance;

    // Registers "ShopPopups" and its operation "BtnClick".
    static void Register(platform::ui::ComponentRegistry& registry);

    // The buttons' click sound (the popup owner's, when the sound switch is on).
    void BtnClick();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace shell::shop
