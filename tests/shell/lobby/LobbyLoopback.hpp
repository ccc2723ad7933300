#pragma once

// The lobby scene driven as a player would, against the local game server in this process
// over loopback: the persistent manager, the popup owner and the picture loader in place as
// the splash leaves them, the real facade and transport, and a record of every request the
// client sends. Time: the engine's frames (1/60 s each) drive the client, its clock
// (TimeUtil) follows them, and the network gets a moment of real time each frame.
#include "messaging/FacadeWiring.hpp"
#include "messaging/LiteNetClient.hpp"
#include "messaging/LobbyConfig.hpp"
#include "messaging/ObservedTransport.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "server/game/GameServer.hpp"
#include "shell/client/ShellComponents.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/core/GM.hpp"
#include "shell/lobby/LobbyController.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/kit/PolledFrames.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/services/FakeServices.hpp"
#include "tests/shell/lobby/LobbyManagers.hpp"
#include "tests/server/LoopbackTest.hpp"
#include "world/Config.hpp"
#include "world/TimeUtil.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace shell::lobby::testing {

// One request as it left the client: its route, its body as JSON text, and the engine's time.
struct SentRequest {
    std::string route;
    std::string body;
    double at = 0.0;
};

class LobbyLoopback : public ::testing::Test {
protected:
    static constexpr std::string_view Alert = "UIController/alertPanel/window/alertText";
    static constexpr std::string_view AlertPanel = "UIController/alertPanel";
    static constexpr std::string_view Toast = "UIController/toastPanel/toastText";
    static constexpr std::string_view LinkAlert = "UIController/alertPanelLink/window/alertLinkText";
    static constexpr std::string_view LoginForm = "Canvas/loginPanel/window";
    static constexpr std::string_view RegisterForm = "Canvas/registerPanel/window";
    static constexpr std::string_view Profile = "Canvas/content/header/loginObj/profile";
    static constexpr std::int64_t ClockStartMs = 1'717'988'400'000;

    explicit LobbyLoopback(server::game::GameServerSettings settings = server::testkit::LoopbackTest::TestSettings())
        : server(std::move(settings)) {
        driver.LoadSprites();
        driver.audio().AddClip("button", 0.1);
        driver.audio().AddClip("music_lobby", 30.0);
        shell::client::RegisterShellComponents(driver.ui().components());
        auto& scenes = driver.engine().scenes();
        RegisterManagers(scenes, driver.ui(), {server.LobbyPort()});
        scenes.LoadScene("Managers");
        driver.Frames(2);
    }

    ~LobbyLoopback() override {
        RozIz::client::CPlayer::Reset();
        RozIz::Libs::Config::LoadDefaults();
    }

    // The lobby as it opens after the splash; false when its first connection did not come up.
    bool OpenLobby() {
        driver.LoadScene("Lobby");
        return Until([] {
            const auto* gm = RozIz::client::GM::instance.Get();
            return gm != nullptr && gm->rozizClient() != nullptr && gm->rozizClient()->Connected();
        });
    }

    // Frames with the server polled and a pause for the network, until done (10 s of real time
    // at most: a guard, not a timing).
    bool Until(const std::function<bool()>& done) {
        return ::testkit::PolledFramesUntil(server, driver, done, std::chrono::seconds(10));
    }

    // Frames for the seconds of game time, the server polled between them.
    void Run(double seconds) {
        const double end = Now() + seconds;
        while (Now() < end - 1e-9) {
            server.Poll();
            driver.Frames(1);
        }
    }

    [[nodiscard]] double Now() { return driver.engine().time().time(); }

    [[nodiscard]] std::vector<SentRequest> Sent(std::string_view route) const {
        std::vector<SentRequest> found;
        for (const SentRequest& request : sent) {
            if (request.route == route) {
                found.push_back(request);
            }
        }
        return found;
    }

    // Types into the form's fields (by name) and presses its button.
    void Fill(std::string_view form, std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
        for (const auto& [field, value] : fields) {
            driver.Type(std::string(form) + "/" + std::string(field), value);
        }
    }

    // The alert's text once it is open, or "" when none opened.
    std::string AlertShown() {
        static_cast<void>(Until([this] { return driver.IsActive(AlertPanel); }));
        return driver.IsActive(AlertPanel) ? driver.Text(Alert) : std::string();
    }

    [[nodiscard]] LobbyController& lobby() const { return *LobbyController::instance.Get(); }

    server::game::GameServer server;
    std::vector<SentRequest> sent;
    platform::ui::testing::UiDriver driver;
    platform::services::FakeServices services;
    shell::context::ScreenContext context{driver.engine(), services.Get()};

private:
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring_{
        RozIz::Libs::FacadeWiring::Installed(),
        RozIz::Libs::FacadeWiring{.makeTransport = RozIz::Libs::ObservedTransport::Wrap(
                                      RozIz::Libs::LiteNetClient::Factory(), {},
                                      [this](std::string_view route, const Kestrum::NodeRef& body) {
                                          sent.push_back({std::string(route), body.ToString(), Now()});
                                      })}};
    // TimeUtil's clock follows the engine's time while the test runs.
    struct FollowedClock {
        explicit FollowedClock(RozIz::Libs::TimeUtil::Clock clock)
            : previous(RozIz::Libs::TimeUtil::SetClock(std::move(clock))) {}
        FollowedClock(const FollowedClock&) = delete;
        FollowedClock& operator=(const FollowedClock&) = delete;
        ~FollowedClock() { RozIz::Libs::TimeUtil::SetClock(std::move(previous)); }
        RozIz::Libs::TimeUtil::Clock previous;
    };
    FollowedClock clock_{[this] { return ClockStartMs + static_cast<std::int64_t>(Now() * 1000.0); }};
    testkit::ScopedValue<std::string> serverAddress_{RozIz::client::CPlayer::serverAddress, "127.0.0.1"};
    testkit::ScopedValue<std::string> deviceId_{RozIz::client::CPlayer::deviceId, "lobby-test-device"};
    testkit::ScopedValue<RozIz::client::RoomType> roomType_{RozIz::client::CPlayer::roomType,
                                                             RozIz::client::RoomType::Lobby};
    testkit::ScopedValue<RozIz::client::GameId> gameId_{RozIz::client::CPlayer::gameId, RozIz::client::GameId::NONE};
    testkit::ScopedValue<std::int64_t> totalRecharge_{RozIz::client::CPlayer::totalRecharge, 0};
    testkit::ScopedValue<std::int32_t> codeVersion_{RozIz::WebService::LobbyConfig::CodeVersion, 1};
    testkit::ScopedValue<std::string> updateUrl_{RozIz::WebService::LobbyConfig::OutDateVersionUrl, ""};
    testkit::ScopedValue<float> minJoin_{RozIz::WebService::LobbyConfig::MinJoinFreeBc, 1.0f};
};

} // namespace shell::lobby::testing
