#pragma once

// The client from its real start, headless under the UI driver: the desktop's services, the
// shell's start (ClientStart) on the splash, the bundles this build packed served by the local
// game server of this process, which also answers the game's routes on loopback. The test
// drives the lobby as a player does and reaches the server's store for what an operator would
// put there. The server is polled on the test's thread between frames; its HTTP port answers on
// threads of its own.
#include "messaging/FacadeWiring.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/SpriteFolder.hpp"
#include "platform/services/DesktopServices.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "server/game/GameServer.hpp"
#include "shell/client/ClientStart.hpp"
#include "shell/core/GM.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/kit/PolledFrames.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/TemporaryFolder.hpp"
#include "tests/server/LoopbackTest.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace roziz::testing {

class ClientOnLoopback : public ::testing::Test {
protected:
    static constexpr std::string_view Alert = "UIController/alertPanel/window/alertText";
    static constexpr std::string_view AlertPanel = "UIController/alertPanel";
    static constexpr std::string_view Toast = "UIController/toastPanel/toastText";
    static constexpr std::string_view Menu = "Canvas/content/header/menu";
    static constexpr std::string_view Profile = "Canvas/content/header/loginObj/profile";

    // How frames are laid out: the driver's options (a real face's metrics for pictures) and
    // what puts the sprites into its catalogue (empty: their sizes only).
    struct Look {
        platform::ui::testing::DriverOptions driver;
        std::function<void(platform::engine::SpriteCatalog&)> art;
    };

    explicit ClientOnLoopback(Look look = {})
        : server(Settings()), services(ServiceOptions()), driver(WithData(std::move(look.driver))) {
        if (look.art) {
            look.art(driver.sprites());
        } else {
            EXPECT_TRUE(
                platform::engine::PutSpriteSizes(std::filesystem::path(ROZIZ_ASSETS_DIR) / "sprites", driver.sprites())
                    .empty());
        }
        // The clips the scenes name; the window's come from platform/sdl.
        driver.audio().AddClip("button", 0.1);
        driver.audio().AddClip("music_lobby", 30.0);
        start_.emplace(
            driver.engine(), driver.ui(), services.Get(),
            shell::context::ScreenSettings{.bundleBaseAddress = "http://127.0.0.1:" + std::to_string(server.HttpPort()),
                                           .lobbyPort = server.LobbyPort()});
    }
    ~ClientOnLoopback() override {
        start_.reset();
        RozIz::client::CPlayer::Reset();
        RozIz::Libs::Config::LoadDefaults();
    }

    // Frames with the server polled and a pause for the network, until done (20 s of real time
    // at most: a guard, not a timing).
    bool Until(const std::function<bool()>& done) {
        return ::testkit::PolledFramesUntil(server, driver, done, std::chrono::seconds(20));
    }
    // Frames for the seconds of game time, the server polled and the network given its moment.
    void Run(double seconds) {
        for (double left = seconds; left > 0.0; left -= 1.0 / 60.0) {
            ::testkit::PolledFrame(server, driver);
        }
    }

    // The splash has brought the lobby from its bundle and the lobby's connection is up.
    bool LobbyOpens() {
        return Until([this] {
            const auto* gm = RozIz::client::GM::instance.Get();
            return driver.engine().scenes().activeScene().name() == "Lobby" && gm != nullptr &&
                   gm->rozizClient() != nullptr && gm->rozizClient()->Connected();
        });
    }

    // Signs in through the lobby's login form; true once the profile bar shows.
    bool LogIn(std::string_view name, std::string_view password) {
        driver.Click("Canvas/content/header/logOutObj/btnShowLogin");
        driver.Advance(0.3);
        driver.Type("Canvas/loginPanel/window/userNameLogin", name);
        driver.Type("Canvas/loginPanel/window/passwordLogin", password);
        driver.Click("Canvas/loginPanel/window/btnLogin");
        return Until([this] { return driver.IsActive(Profile); });
    }

    // Clicks the lobby's button and lets the popup open and the server answer.
    void Press(std::string_view path) {
        driver.Click(path);
        Run(0.6);
    }

    // The alert's text once it opens; "" when none does.
    std::string AlertShown() {
        static_cast<void>(Until([this] { return driver.IsActive(AlertPanel); }));
        return driver.IsActive(AlertPanel) ? driver.Text(Alert) : std::string();
    }
    // Closes the alert once the loading panel, which lies over it, has gone.
    void CloseAlert() {
        static_cast<void>(Until([this] { return !driver.IsActive("UIController/loadingIcon"); }));
        driver.Click("UIController/alertPanel/window/btnCloseAlert");
        driver.Advance(0.5);
    }

    template <class Work>
    void Transact(Work&& work) {
        auto transaction = server.Accounts().Begin();
        work(transaction);
        transaction.Commit();
    }

    testkit::TemporaryFolder folder;
    server::game::GameServer server;
    // The services outlive the screens, as in the program.
    platform::services::DesktopServices services;
    platform::ui::testing::UiDriver driver;

private:
    [[nodiscard]] static server::game::GameServerSettings Settings() {
        auto settings = server::testkit::LoopbackTest::TestSettings();
        settings.httpPort = 0;
        settings.bundlesFolder = ROZIZ_BUNDLES_DIR;
        return settings;
    }
    [[nodiscard]] platform::ui::testing::DriverOptions WithData(platform::ui::testing::DriverOptions options) const {
        options.dataFolder = folder.Path() / "engine";
        return options;
    }
    [[nodiscard]] platform::services::DesktopServices::Options ServiceOptions() const {
        using RozIz::client::CPlayer;
        return {
            .device = {.appId = CPlayer::appId, .versionCode = CPlayer::VERSION_CODE, .applicationKey = "roziz device"},
            .dataFolder = folder.Path() / "services",
            .forceReachable = true};
    }

    // What the start installs is put back; the switches the sign-in reads are process-wide.
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring_{RozIz::Libs::FacadeWiring::Installed(), {}};
    testkit::ScopedValue<std::string> deviceId_{RozIz::client::CPlayer::deviceId, {}};
    testkit::ScopedValue<std::string> serverAddress_{RozIz::client::CPlayer::serverAddress, "127.0.0.1"};
    std::optional<shell::client::ClientStart> start_;
};

} // namespace roziz::testing
