#pragma once

#include "messaging/upward/Instance.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/core/GM.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/widgets/LoadingIcon.hpp"
#include "shell/widgets/WidgetComponents.hpp"
#include "tests/kit/CallLog.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/services/FakeServices.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace shell::popups::testing {

// The shipped popup prefab in a headless UI (1920 x 1080, the project's sprite sizes, the click
// sound, fake services), loaded as the first scene beside the persistent manager, whose scene
// changes show the popups' loading panel. The test drives it through the driver's paths
// ("UIController/alertPanel/...") and registers the recording upward services it needs.
class PopupsTest : public ::testing::Test {
protected:
    static constexpr std::string_view Root = "UIController";

    // furnish adds to the owner's object before it wakes.
    explicit PopupsTest(std::function<void(platform::engine::GameObject&)> furnish = {})
        : furnish_(std::move(furnish)) {
        driver.LoadSprites();
        driver.audio().AddClip("button", 0.1);
        shell::widgets::RegisterWidgetComponents(driver.ui().components());
        UIController::Register(driver.ui().components());
        driver.engine().scenes().Register("Popups", [this](platform::engine::Scene& scene) {
            auto& gm = scene.CreateRoot("Managers").AddComponent<RozIz::client::GM>();
            auto built = Instantiate(scene);
            if (const auto* spinner = scene.Find("UIController/loadingIcon/icon")) {
                gm.SetLoadingIcon(spinner->Get<shell::widgets::LoadingIcon>());
            }
            return built;
        });
        driver.engine().scenes().LoadScene("Popups");
        driver.Frames(2);
    }

    // Another copy of the prefab in the scene.
    std::optional<std::string> Instantiate(platform::engine::Scene& scene) {
        const auto prefab = driver.ui().files().Prefab("popups/UIController");
        if (prefab.prefab == nullptr) {
            return prefab.error;
        }
        platform::engine::GameObject& owner = platform::engine::Instantiate(*prefab.prefab, scene);
        if (furnish_) {
            furnish_(owner);
        }
        return std::nullopt;
    }

    [[nodiscard]] UIController& popups() {
        UIController* live = UIController::instance.Get();
        if (live == nullptr) {
            throw platform::ui::testing::DriverError("no UIController");
        }
        return *live;
    }

    [[nodiscard]] static std::string At(std::string_view path) { return std::string(Root) + "/" + std::string(path); }
    [[nodiscard]] bool Shown(std::string_view path) const { return driver.IsActive(At(path)); }
    [[nodiscard]] std::string TextAt(std::string_view path) const { return driver.Text(At(path)); }
    void Click(std::string_view path) { driver.Click(At(path)); }

    // Registers a recording upward service for the rest of the test.
    template <class Service, class Fake>
    std::shared_ptr<Fake> Put() {
        auto fake = std::make_shared<Fake>(log);
        messaging::upward::Instance<Service>::Register(fake);
        return fake;
    }

    platform::ui::testing::UiDriver driver;
    platform::services::FakeServices services;
    shell::context::ScreenContext context{driver.engine(), services.Get()};
    platform::services::RecordingLinkOpener& links = services.links;
    testkit::CallLog log;
    std::function<void(platform::engine::GameObject&)> furnish_;
    testkit::ScopedValue<RozIz::client::RoomType> roomType{RozIz::client::CPlayer::roomType,
                                                           RozIz::client::RoomType::Lobby};
};

} // namespace shell::popups::testing
