#pragma once

// The shipped popup owner and shop prefabs over a persistent manager (GM) in a headless UI,
// as the client has them: the test drives them through the driver's paths and reaches the
// components for what a screen of its own would call (UIController::ShowAuthen).
#include "platform/engine/Engine.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/core/GM.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/shop/ExchangePopup.hpp"
#include "shell/shop/IapPurchase.hpp"
#include "shell/shop/RechargePopup.hpp"
#include "shell/shop/ShopComponents.hpp"
#include "shell/widgets/WidgetComponents.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell::shop::testing {

// How a run is drawn: the driver's options (a real font's metrics for pictures) and what puts
// the sprites in the catalogue (empty: their sizes only, as a headless run needs).
struct ShopLook {
    platform::ui::testing::DriverOptions driver;
    std::function<void(platform::engine::SpriteCatalog&)> art;
};

class ShopUi {
public:
    // The manager picks its lobby port from ports; the services outlive this.
    ShopUi(platform::services::Services& services, std::vector<int> ports, const ShopLook& look = {})
        : driver(look.driver), context_(driver.engine(), services) {
        if (look.art) {
            look.art(driver.sprites());
        } else {
            driver.LoadSprites();
        }
        driver.audio().AddClip("button", 0.1);
        auto& components = driver.ui().components();
        shell::widgets::RegisterWidgetComponents(components);
        shell::popups::UIController::Register(components);
        RegisterShopComponents(components);
        driver.engine().scenes().Register("ShopTest", [this, ports](platform::engine::Scene& scene) {
            return Build(scene, ports);
        });
        driver.engine().scenes().LoadScene("ShopTest");
        driver.Frames(2);
        if (RozIz::client::GM::instance.Get() == nullptr) {
            std::string log;
            for (const std::string& line : driver.Log()) {
                log += line + "\n";
            }
            throw platform::ui::testing::DriverError("the shop's scene did not load:\n" + log);
        }
    }
    ShopUi(const ShopUi&) = delete;
    ShopUi& operator=(const ShopUi&) = delete;

    // Paths of the popups' parts and of the popup owner's.
    [[nodiscard]] static std::string Recharge(std::string_view path) {
        return "Shop/rechargePanel/window/" + std::string(path);
    }
    [[nodiscard]] static std::string Exchange(std::string_view path) {
        return "Shop/exchangePanel/window/" + std::string(path);
    }
    [[nodiscard]] static std::string Popups(std::string_view path) { return "UIController/" + std::string(path); }
    static constexpr std::string_view AlertText = "UIController/alertPanel/window/alertText";
    static constexpr std::string_view AlertPanel = "UIController/alertPanel";
    static constexpr std::string_view ConfirmText = "UIController/confirmPanel/window/confirmText";
    static constexpr std::string_view ConfirmExchange = "UIController/confirmPanel/window/buttons/btnConfirmExchange";
    static constexpr std::string_view Loading = "UIController/loadingIcon";
    static constexpr std::string_view ToastText = "UIController/toastPanel/toastText";

    [[nodiscard]] RozIz::client::GM& gm() const { return Live(RozIz::client::GM::instance.Get()); }
    [[nodiscard]] shell::popups::UIController& popups() const {
        return Live(shell::popups::UIController::instance.Get());
    }
    [[nodiscard]] RechargePopup& recharge() const { return driver.Get<RechargePopup>("Shop/rechargePanel"); }
    [[nodiscard]] ExchangePopup& exchange() const { return driver.Get<ExchangePopup>("Shop/exchangePanel"); }
    [[nodiscard]] IapPurchase& purchases() const { return driver.Get<IapPurchase>("Shop"); }

    [[nodiscard]] bool AlertShown() const { return driver.IsActive(AlertPanel); }
    [[nodiscard]] std::string Alert() const { return driver.Text(AlertText); }
    // Closes the alert with its button and lets it shrink away.
    void CloseAlert() {
        driver.Click(Popups("alertPanel/window/btnCloseAlert"));
        driver.Advance(0.3);
    }

    // Starts the manager's connection; cb once it is connected.
    void Connect(std::function<void()> cb = {}) { gm().StartRoutine(gm().Connect(std::move(cb))); }

    platform::ui::testing::UiDriver driver;

private:
    std::optional<std::string> Build(platform::engine::Scene& scene, const std::vector<int>& ports) {
        RozIz::client::GM& manager = scene.CreateRoot("GM").AddComponent<RozIz::client::GM>();
        manager.lstPort = ports;
        for (const char* name : {"popups/UIController", "shop/Shop"}) {
            const auto prefab = driver.ui().files().Prefab(name);
            if (prefab.prefab == nullptr) {
                return prefab.error;
            }
            platform::engine::Instantiate(*prefab.prefab, scene);
        }
        return std::nullopt;
    }

    template <class T>
    static T& Live(T* live) {
        if (live == nullptr) {
            throw platform::ui::testing::DriverError("not there");
        }
        return *live;
    }

    shell::context::ScreenContext context_;
};

} // namespace shell::shop::testing
