// The road of `roziz --screenshot` against the local game server of this process on loopback,
// its bundles served from what the build packed: the splash downloads the lobby, the scripted
// player signs in by the device, and the picture is written.
#include "app/roziz/ScreenshotRun.hpp"
#include "messaging/FacadeWiring.hpp"
#include "server/game/GameServer.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/app/ClientFixture.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/server/LoopbackTest.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace roziz {
namespace {

using RozIz::client::CPlayer;

class LobbyRoadTest : public ::testing::Test {
protected:
    LobbyRoadTest() : server_(Settings()), serving_([this] { server_.Run(stop_); }) {
        std::filesystem::create_directories(folder);
    }
    ~LobbyRoadTest() override {
        stop_.store(true);
        serving_.join();
        CPlayer::Reset();
        std::filesystem::remove_all(folder);
    }

    static server::game::GameServerSettings Settings() {
        auto settings = server::testkit::LoopbackTest::TestSettings();
        settings.httpPort = 0;
        settings.bundlesFolder = ROZIZ_BUNDLES_DIR;
        return settings;
    }

    [[nodiscard]] GameSettings Game() const {
        GameSettings game;
        game.screens.bundleBaseAddress = "http://127.0.0.1:" + std::to_string(server_.HttpPort());
        game.screens.lobbyPort = server_.LobbyPort();
        game.dataFolder = folder / "data";
        return game;
    }

    const std::filesystem::path folder = testing::TestFolder("lobby-road");

private:
    // What the client's start installs is put back.
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring_{RozIz::Libs::FacadeWiring::Installed(), {}};
    testkit::ScopedValue<std::string> deviceId_{CPlayer::deviceId, {}};
    server::game::GameServer server_;
    std::atomic<bool> stop_{false};
    std::thread serving_;
};

TEST_F(LobbyRoadTest, TheClientReachesTheLobbyAndSignsInByItsDevice) {
    const auto picture = folder / "lobby.png";
    ASSERT_EQ(RunScreenshot(testing::Assets, {.file = picture, .seconds = 60.0}, Game()), 0);
    EXPECT_TRUE(CPlayer::isLogin());
    EXPECT_FALSE(CPlayer::deviceId.empty()) << "the quick login names the machine's device";
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
}

TEST_F(LobbyRoadTest, WithoutTheServerThePictureStillShowsWhereTheRunStoodAndTheRunFails) {
    GameSettings game = Game();
    game.screens.bundleBaseAddress = "http://127.0.0.1:1";
    const auto picture = folder / "splash.png";
    EXPECT_EQ(RunScreenshot(testing::Assets, {.file = picture, .seconds = 1.0}, game), 1);
    EXPECT_FALSE(CPlayer::isLogin());
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
}

} // namespace
} // namespace roziz
