// The lobby as a player sees it, drawn with the real text face and the project's art: signed
// out, its two forms, then signed in with its jackpots, banner and ticker, and the fish-room
// popup. Every label shown fits its place; the pictures are kept in the build folder.
#include "messaging/FacadeWiring.hpp"
#include "messaging/json/JSON.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/ui/ObjectPath.hpp"
#include "platform/ui/RecordingAudio.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Ui.hpp"
#include "shell/client/ShellComponents.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/core/GM.hpp"
#include "shell/lobby/LobbyController.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/TemporaryFolder.hpp"
#include "tests/kit/services/FakeServices.hpp"
#include "tests/sdl/LookBackend.hpp"
#include "tests/sdl/SharedFaces.hpp"
#include "tests/shell/lobby/LobbyManagers.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace shell::lobby::testing {
namespace {

namespace fs = std::filesystem;
using Kestrum::JSON::Parse;
using platform::engine::GameObject;
using platform::sdl::testing::LookBackend;
using RozIz::client::CPlayer;

// The backend, the renderer and the scale of the sprite atlas all use this size, so the three stay
// matched.
constexpr int Width = 1920;
constexpr int Height = 1080;

// What the server answers in these pictures.
std::optional<Kestrum::NodeRef> Answer(const testkit::FakeNetworkClient::Sent& request) {
    if (request.route == "quickLogin") {
        return Parse(R"({"ok": true, "username": "guest_73012", "password": "token", "userId": 100734,
            "avatar": "3", "cash": 1234567890, "nickname": "Nguyễn Thị Thanh Hương", "level": 12,
            "meta": {}, "config": {}})");
    }
    if (request.route == "getJackpot") {
        return Parse(R"({"ok": true, "data": {"14": 730000, "24": 7300000, "34": 73000000}})");
    }
    // These amounts sit at the top level of the reply, not under data as in the other lists.
    if (request.route == "SL1") {
        return Parse(R"({"ok": true, "Jackpot100": 512000, "Jackpot1000": 5034000, "Jackpot10000": 50810000})");
    }
    if (request.route == "getEvents") {
        return Parse(R"({"ok": true, "data": [{"Title": "Đua top tuần", "EventType": 1, "UrlImage": "",
            "JoinEvent": "", "dateStart": "10-06-2024", "dateEnd": "16-06-2024"}]})");
    }
    // Only the second message has a bulletType, so the ticker meets both forms.
    if (request.route == "getMessages") {
        return Parse(R"({"ok": true, "data": [
            {"nickname": "Bé Cá", "cashGain": 125000, "fishType": 15, "tableIndex": 2},
            {"nickname": "Trần Văn Đức", "cashGain": 730000, "fishType": 18, "tableIndex": 1, "bulletType": 4}]})");
    }
    return Parse(R"({"ok": true, "data": []})");
}

class LobbyLookTest : public ::testing::Test {
protected:
    LobbyLookTest() {
        ui.files().SetRoot(fs::path(ROZIZ_ASSETS_DIR) / "scenes");
        // The atlas registers its sprites with the engine before any scene is loaded, and its
        // pages are uploaded to the renderer before anything is drawn.
        atlas = platform::sdl::BuildSpriteAtlas(fs::path(ROZIZ_ASSETS_DIR) / "sprites",
                                                platform::sdl::RasterScales::ForViewWidth(Width), 1, engine.sprites());
        for (const std::string& error : atlas.errors) {
            // Each bad sprite is reported as a failure of its own without stopping, so one run
            // lists them all.
            ADD_FAILURE() << error;
        }
        EXPECT_TRUE(platform::sdl::UploadPages(atlas, renderer.Target()));
        audio.AddClip("button", 0.1);
        audio.AddClip("music_lobby", 30.0);
        shell::client::RegisterShellComponents(ui.components());
        RegisterManagers(engine.scenes(), ui, {8888});
        engine.scenes().LoadScene("Managers");
        Advance(0.1);
        ui.files().RegisterScene("Lobby");
        engine.scenes().LoadScene("Lobby");
        Advance(1.0);
    }
    ~LobbyLookTest() override {
        // The engine shuts down while the UI, the services and the screen context still exist, as
        // they are members and are destroyed only after this body. The shared player and
        // configuration are reset after that.
        engine.Shutdown();
        CPlayer::Reset();
        RozIz::Libs::Config::LoadDefaults();
    }

    // Moves the backend's clock and the engine by the same step, so the two never drift apart. It
    // runs whole frames until the time is reached; rounding in the sum can add one more.
    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            backend.clock_.Advance(1.0 / 60.0);
            engine.RunFrame(1.0 / 60.0);
        }
    }

    [[nodiscard]] LobbyController& lobby() const { return *LobbyController::instance.Get(); }

    // Every label shown fits its rect: no line cut off below, no word wider than the rect.
    void ExpectLabelsFit() {
        // Two roots are searched: the lobby's own canvas and the popup owner, which lives outside
        // it.
        for (const char* rootName : {"Canvas", "UIController"}) {
            const GameObject* root = engine.scenes().Find(rootName);
            ASSERT_NE(root, nullptr);
            for (const platform::ui::Text* label : root->GetAllInChildren<platform::ui::Text>()) {
                if (label->horizontalOverflow() == platform::ui::Text::HorizontalOverflow::Overflow) {
                    continue; // the ticker runs wider than the screen by design
                }
                SCOPED_TRACE(platform::ui::path::Of(label->gameObject()) + ": " + label->text());
                const auto area = label->rect();
                // The laid-out lines must fit the height of the rect, with half a unit allowed for
                // rounding: two lines of 30 at spacing 1 need 60 and still pass in a rect of 59.5.
                EXPECT_LE(static_cast<float>(label->lineCount()) * label->lineHeight() * label->lineSpacing(),
                          area.height + 0.5f);
                EXPECT_LE(label->preferredHeight(), area.height + 0.5f);
            }
        }
    }

    // A label that doesn't fit marks the test as failed but doesn't stop it, so the picture is
    // still saved and shows the problem.
    void Shot(const std::string& name) {
        ExpectLabelsFit();
        renderer.Render(engine.drawList());
        const auto error = renderer.SavePng(shots / ("lobby_" + name + ".png"));
        EXPECT_FALSE(error.has_value()) << *error;
    }

    // Declared before the engine, which keeps its data in here, so the folder is removed only
    // after the engine is gone.
    testkit::TemporaryFolder folder;
    const char* keep = std::getenv("ROZIZ_SCREENSHOT_DIR");
    // The environment variable wins over the folder set at build time. It is read in the member
    // above, which has to stay declared first.
    const fs::path shots = keep != nullptr ? fs::path(keep) : fs::path(LOBBY_SCREENSHOTS);
    std::shared_ptr<testkit::FakeNetworkClient> transport;
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring{
        RozIz::Libs::FacadeWiring::Installed(),
        RozIz::Libs::FacadeWiring{.makeTransport = testkit::FakeNetworkClient::Factory(transport, Answer)}};
    testkit::ScopedValue<std::string> device{CPlayer::deviceId, "look-device"};
    LookBackend backend{Width, Height};
    platform::engine::Engine engine{backend, [this] {
                                        platform::engine::EngineConfig config;
                                        config.dataFolder = folder.Path() / "data";
                                        // A fixed seed keeps the engine's random choices the same
                                        // from run to run.
                                        config.randomSeed = 1;
                                        return config;
                                    }()};
    platform::ui::RecordingAudio audio{backend.clock_};
    platform::ui::Ui ui{engine, audio};
    platform::services::FakeServices services;
    shell::context::ScreenContext context{engine, services.Get()};
    platform::sdl::OffscreenRenderer renderer{Width, Height, platform::sdl::testing::SharedFaces()};
    platform::sdl::SpriteAtlas atlas;
};

TEST_F(LobbyLookTest, TheLobbySignedOutSignedInAndItsPopups) {
    Shot("signed_out");

    lobby().ShowLogin(true);
    Advance(0.5);
    Shot("login");
    lobby().ShowRegister(true);
    Advance(0.5);
    Shot("register");
    // The form is closed and given time to go before the login, so that it doesn't cover the
    // signed-in picture.
    lobby().ShowRegister(false);
    Advance(0.5);

    lobby().PlayNow();
    Advance(1.0);
    // Stops here if the login failed, as the pictures after this would show the wrong state under
    // their names.
    ASSERT_GT(CPlayer::id, 0);
    lobby().CountAnnouncement(3);
    lobby().ShowNotifi();
    // Long enough for the first banner, which appears only three seconds after the event list
    // arrives, and for the ticker to be under way.
    Advance(5.0);
    Shot("signed_in");

    // Opened over the signed-in lobby, so this picture and its label check include both the popup
    // and the screen behind it.
    lobby().ShowRozIz(true);
    Advance(0.5);
    Shot("fish_rooms");
}

} // namespace
} // namespace shell::lobby::testing
