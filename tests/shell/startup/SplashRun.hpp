#pragma once

#include "app/bundle_packer/TarWriter.hpp"
#include "messaging/FacadeWiring.hpp"
#include "platform/engine/SpriteFolder.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/bundles/BundleManifest.hpp"
#include "shell/client/ClientStart.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/kit/ScopedValue.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

namespace shell::startup::testing {

// One run of the client from its first scene, headless: the UI driver, the project's sprites
// (sizes only) and the click sound, and the client's start on the given services and bundle server. The start
// ends before the driver does, as in the program.
class SplashRun {
public:
    SplashRun(platform::services::Services& services, std::string bundleBase, std::filesystem::path dataFolder = {})
        : driver_(Options(std::move(dataFolder))) {
        const auto errors =
            platform::engine::PutSpriteSizes(std::filesystem::path(ROZIZ_ASSETS_DIR) / "sprites", driver_.sprites());
        EXPECT_TRUE(errors.empty());
        // The click sound the popup owner names and the lobby's music; the window's clips come
        // from platform/sdl.
        driver_.audio().AddClip("button", 0.1);
        driver_.audio().AddClip("music_lobby", 30.0);
        start_.emplace(driver_.engine(), driver_.ui(), services,
                       shell::context::ScreenSettings{.bundleBaseAddress = std::move(bundleBase)});
        driver_.Frames(1);
        EXPECT_EQ(ActiveScene(), "Splash") << ::testing::PrintToString(driver_.Log());
    }
    SplashRun(const SplashRun&) = delete;
    SplashRun& operator=(const SplashRun&) = delete;
    ~SplashRun() { start_.reset(); }

    [[nodiscard]] platform::ui::testing::UiDriver& driver() { return driver_; }
    [[nodiscard]] const std::string& ActiveScene() { return driver_.engine().scenes().activeScene().name(); }

    // Frames until the condition holds; false after maxFrames. wait runs between frames (a
    // real network needs time to answer).
    bool FramesUntil(const std::function<bool()>& done, int maxFrames, const std::function<void()>& wait = {}) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            if (wait) {
                wait();
            }
            driver_.Frames(1);
        }
        return done();
    }

private:
    static platform::ui::testing::DriverOptions Options(std::filesystem::path dataFolder) {
        platform::ui::testing::DriverOptions options;
        options.dataFolder = std::move(dataFolder);
        return options;
    }

    // Nothing here connects to a game server; whatever the start installs is put back.
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring_{RozIz::Libs::FacadeWiring::Installed(), {}};
    testkit::ScopedValue<std::string> deviceId_{RozIz::client::CPlayer::deviceId, {}};
    platform::ui::testing::UiDriver driver_;
    std::optional<shell::client::ClientStart> start_;
};

// The shipped lobby scene file in a lobby bundle, and the manifest listing it.
struct LobbyBundle {
    static std::string ShippedLobbyScene() {
        std::ifstream file(std::filesystem::path(ROZIZ_ASSETS_DIR) / "scenes" / "Lobby.json", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string bytes = *bundlepacker::WriteTar(std::vector<bundlepacker::TarFile>{
                                                    {.path = "scenes/Lobby.json", .bytes = ShippedLobbyScene()}})
                             .bytes;
    std::string manifest = shell::bundles::BundleManifest(
                               {{.name = "scene_lobby", .size = bytes.size(), .sha256 = shell::bundles::Sha256(bytes)}})
                               .ToText();

    // The same length, one byte of the scene file changed.
    [[nodiscard]] std::string Tampered() const {
        std::string tampered = bytes;
        tampered[520] ^= 0x01;
        return tampered;
    }
};

} // namespace shell::startup::testing
