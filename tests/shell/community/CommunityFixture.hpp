/*
 * Runs the community popups in a headless UI against a real game server in the same process. The
 * constructor registers the components, loads a scene with the popups and the manager, and waits
 * until the client is connected; a test then signs in, clicks and types through the driver, and
 * reads texts back by object path. Server and UI advance only while a test pumps them, so a reply
 * arrives during PumpUntil or Settle and not in between. Session values and process-wide settings
 * are replaced for the length of a test and restored after it.
 */
#pragma once

// The community's popups as a player uses them: the shipped popup owner and community prefabs in
// a headless UI, the persistent manager's facade on the real local server over loopback (in this
// process, accounts in memory, the community on a clock the test moves), and the device's clock
// set to the same instant in the server's zone.
#include "messaging/FacadeWiring.hpp"
#include "messaging/LiteNetClient.hpp"
#include "messaging/RozIzClient.hpp"
#include "messaging/SignInReply.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "server/game/GameServer.hpp"
#include "shell/community/CommunityComponents.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/core/GM.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/LocalTime.hpp"
#include "shell/widgets/WidgetComponents.hpp"
#include "tests/kit/PolledFrames.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/services/FakeServices.hpp"
#include "tests/server/CommunityTestKit.hpp"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace shell::community::testing {

using RozIz::client::CPlayer;

// The device's clock: the test's instant, in the server's zone (UTC+7).
class DeviceClock {
public:
    static constexpr std::int64_t ZoneSeconds = 7 * 60 * 60;

    // The installed source reads nowMs_ through this object, so Advance is seen at once by whoever
    // asks for the time. It also means that the object has to stay where it is while installed.
    explicit DeviceClock(std::int64_t startMs) : nowMs_(startMs) {
        previous_ = shell::session::LocalTime::Install(
            {.nowUnixMs = [this] { return nowMs_; }, .utcOffsetSeconds = [](std::int64_t) { return ZoneSeconds; }});
    }
    // Takes the source away before the object it points into is gone.
    ~DeviceClock() { shell::session::LocalTime::Install(std::move(previous_)); }
    // A copy would restore the previous source a second time, and the installed one would still
    // read the first object.
    DeviceClock(const DeviceClock&) = delete;
    DeviceClock& operator=(const DeviceClock&) = delete;

    // Moves the device's time alone. The server's community runs on its own TestClock, so a test
    // that wants both at the same instant has to move both.
    void Advance(std::chrono::milliseconds by) { nowMs_ += by.count(); }

private:
    std::int64_t nowMs_;
    shell::session::LocalTime::Source previous_;
};

// What the screens were told on the event bus, per action, in order.
class HeardBroadcasts {
public:
    // Listens from construction on, so broadcasts made before that are not recorded. The handlers
    // point to this object, which is why it can't be copied.
    HeardBroadcasts() {
        using shell::session::BroadcastReceiver;
        for (const std::string_view action :
             {BroadcastReceiver::ACTION_UPDATE_ANNOUNCES, BroadcastReceiver::ACTION_UPDATE_CASH,
              BroadcastReceiver::ACTION_UPDATE_CASH_TX, BroadcastReceiver::ACTION_UPDATE_FULLNAME,
              BroadcastReceiver::ACTION_UPDATE_AVATAR}) {
            // The name is copied into the handler because it is used long after the loop has
            // ended.
            BroadcastReceiver::Register(action, [this, name = std::string(action)](const std::any& payload) {
                heard_[name].push_back(payload);
            });
            actions_.emplace_back(action);
        }
    }
    ~HeardBroadcasts() {
        for (const std::string& action : actions_) {
            shell::session::BroadcastReceiver::UnRegister(action);
        }
    }
    HeardBroadcasts(const HeardBroadcasts&) = delete;
    HeardBroadcasts& operator=(const HeardBroadcasts&) = delete;

    template <class T>
    [[nodiscard]] std::vector<T> Of(std::string_view action) const {
        std::vector<T> values;
        if (const auto found = heard_.find(std::string(action)); found != heard_.end()) {
            for (const std::any& payload : found->second) {
                values.push_back(std::any_cast<T>(payload));
            }
        }
        return values;
    }

private:
    std::vector<std::string> actions_;
    std::map<std::string, std::vector<std::any>> heard_;
};

class CommunityScreensTest : public ::testing::Test {
protected:
    static constexpr std::string_view Password = "community-Secret-1";
    // The longest wait for a reply unless a test passes its own limit.
    static constexpr std::chrono::seconds ReplyLimit{5};

    // How the frames are laid out and drawn: the driver's options, and what puts the sprites
    // into its catalogue (empty: their sizes only, no pictures).
    struct Look {
        platform::ui::testing::DriverOptions driver;
        std::function<void(platform::engine::SpriteCatalog&)> art;
    };

    CommunityScreensTest() : CommunityScreensTest(Look{}) {}
    // Failures are thrown here because the ASSERT macros can't be used in a constructor. A fixture
    // that isn't connected thus never reaches a test body.
    explicit CommunityScreensTest(Look look) : driver(look.driver) {
        // With art given, the look fills the catalogue itself; otherwise the driver loads its own
        // sprites.
        if (look.art) {
            look.art(driver.sprites());
        } else {
            driver.LoadSprites();
        }
        driver.audio().AddClip("button", 0.1);
        // The component types are registered before the scene is loaded, since the prefabs in it
        // are built from them.
        auto& components = driver.ui().components();
        shell::widgets::RegisterWidgetComponents(components);
        shell::popups::UIController::Register(components);
        shell::pictures::ImageLoader::Register(components);
        RozIz::client::GM::Register(components);
        RegisterCommunityComponents(components);
        driver.engine().scenes().Register("Community", [this](platform::engine::Scene& scene) { return Build(scene); });
        driver.engine().scenes().LoadScene("Community");
        // Lets the scene be built before GM::instance is read.
        driver.Frames(2);
        auto* manager = RozIz::client::GM::instance.Get();
        if (manager == nullptr) {
            throw platform::ui::testing::DriverError("no GM");
        }
        // Connect runs as a routine, so it gets on only during the frames pumped below. The client
        // may not exist yet when first asked, hence the null test before Connected.
        manager->StartRoutine(manager->Connect({}));
        if (!PumpUntil(
                [manager] { return manager->rozizClient() != nullptr && manager->rozizClient()->Connected(); })) {
            throw platform::ui::testing::DriverError("the facade did not connect");
        }
    }

    // Registers the account and takes the sign-in reply into the session, as the lobby does.
    std::int64_t SignIn(const std::string& name) {
        Kestrum::NodeRef reply;
        bool done = false;
        Client().Register(name, Password, "device-" + name, "android", "vi", CPlayer::appId, CPlayer::VERSION_CODE, "",
                          [&](const Kestrum::NodeRef& node) {
                              reply = node;
                              done = true;
                          });
        // The order matters: a reply is looked at only once it has come, and applied only once it
        // is accepted. A result from Apply counts as a failure here.
        if (!PumpUntil([&] { return done; }) || !RozIz::Libs::SignInReply::Accepted(reply) ||
            RozIz::Libs::SignInReply::Apply(reply)) {
            throw platform::ui::testing::DriverError("sign-in of " + name + " failed");
        }
        // Read from the session after Apply, where the fixture had set it to 0.
        return CPlayer::id;
    }

    // Polls the server and runs frames until done or the limit passes.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = ReplyLimit) {
        return ::testkit::PolledFramesUntil(server, driver, done, limit);
    }
    // Lets the requests out and their replies in: polls until the facade has nothing waiting.
    void Settle() {
        // Runs a fixed 40 rounds, each one a poll of the server and a frame. A test that waits for
        // a certain result uses PumpUntil, which ends as soon as it is there.
        for (int round = 0; round < 40; ++round) {
            ::testkit::PolledFrame(server, driver);
        }
    }

    template <class Work>
    decltype(auto) Transact(Work&& work) {
        // Hands the result of the work back to the caller, such as the id of an added row.
        return server::community::testkit::Transact(server.Accounts(), std::forward<Work>(work));
    }

    // Usable in every test body, since the constructor has waited for the connection.
    [[nodiscard]] RozIz::Libs::RozIzClient& Client() const { return *RozIz::client::GM::instance->rozizClient(); }

    // Popups lie under the scene's Community root; the alert and the toast belong to the
    // UIController root and have their own paths below.
    [[nodiscard]] static std::string At(std::string_view popup, std::string_view path) {
        return "Community/" + std::string(popup) + "/" + std::string(path);
    }
    [[nodiscard]] std::string AlertText() const { return driver.Text("UIController/alertPanel/window/alertText"); }
    [[nodiscard]] bool AlertShown() const { return driver.IsActive("UIController/alertPanel"); }
    [[nodiscard]] std::string ToastText() const { return driver.Text("UIController/toastPanel/toastText"); }
    void CloseAlert() {
        driver.Click("UIController/alertPanel/window/btnCloseAlert");
        // Gives the alert half a second of frames to go away before the next check.
        driver.Advance(0.5);
    }

    // The order of these members matters: the clock comes first because the device's start time
    // and the server's settings are taken from it, and the context comes after the driver and the
    // services it is built on. They are destroyed in reverse, so each goes before what it uses.
    server::community::testkit::TestClock clock;
    DeviceClock device{clock.Now()};
    server::game::GameServer server{Settings(clock)};
    platform::ui::testing::UiDriver driver;
    platform::services::FakeServices services;
    shell::context::ScreenContext context{driver.engine(), services.Get()};
    HeardBroadcasts heard;

private:
    // Static because it runs while the members are still being set up. It takes the loopback test
    // settings and puts the community on the test's clock.
    [[nodiscard]] static server::game::GameServerSettings Settings(const server::community::testkit::TestClock& clock) {
        server::game::GameServerSettings settings = server::testkit::LoopbackTest::TestSettings();
        settings.community = server::community::testkit::SettingsOn(clock);
        return settings;
    }

    // Builds the scene when it is loaded. A prefab that can't be read ends the build with its
    // error text; no value means success.
    std::optional<std::string> Build(platform::engine::Scene& scene) {
        for (const char* name : {"popups/UIController", "popups/Community"}) {
            const auto prefab = driver.ui().files().Prefab(name);
            if (prefab.prefab == nullptr) {
                return prefab.error;
            }
            platform::engine::Instantiate(*prefab.prefab, scene);
        }
        scene.CreateRoot("ImageLoader").AddComponent<shell::pictures::ImageLoader>();
        // The port is asked from the running server, so the manager connects to this test's
        // server.
        scene.CreateRoot("GM").AddComponent<RozIz::client::GM>().lstPort = {server.LobbyPort()};
        return std::nullopt;
    }

    // Replaces the process-wide wiring, so the facade talks through the real network client. These
    // values are declared last but still set before the constructor's body runs, and that is where
    // the connection is made.
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring_{
        RozIz::Libs::FacadeWiring::Installed(),
        RozIz::Libs::FacadeWiring{.makeTransport = RozIz::Libs::LiteNetClient::Factory()}};
    testkit::ScopedValue<std::string> address_{CPlayer::serverAddress, "127.0.0.1"};
    // The session starts without an account, so nothing from an earlier sign-in in the same
    // process shows up in the popups or passes for a result.
    testkit::ScopedValue<std::int64_t> id_{CPlayer::id, 0};
    testkit::ScopedValue<std::string> nickName_{CPlayer::nickName, ""};
    testkit::ScopedValue<std::string> userName_{CPlayer::userName, ""};
    testkit::ScopedValue<std::string> avatar_{CPlayer::avatar, ""};
    testkit::ScopedValue<std::string> phone_{CPlayer::phoneNumber, ""};
    testkit::ScopedValue<std::string> password_{CPlayer::password, ""};
    testkit::ScopedValue<std::int64_t> balance_{CPlayer::balance, 0};
    testkit::ScopedValue<std::int32_t> announces_{CPlayer::announcesCount, 0};
    // No game and rank 0 at the start; a test for card rooms chooses its game before it opens the
    // browser.
    testkit::ScopedValue<RozIz::client::GameId> gameId_{CPlayer::gameId, RozIz::client::GameId::NONE};
    testkit::ScopedValue<std::int32_t> rankId_{CPlayer::rankId, 0};
};

} // namespace shell::community::testing
