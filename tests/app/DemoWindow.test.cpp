// The client's scripted demo in a real window (run under xvfb-run) against the local game
// server of this process, its bundles served from what the build packed: the quick login,
// room 1, a few seconds of shooting through the window's mouse events, the quit, and the
// balance read back by a fresh sign-in, with the pictures of the lobby and the table.
#include "app/roziz/WindowRun.hpp"
#include "messaging/FacadeWiring.hpp"
#include "server/game/GameServer.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/app/ClientFixture.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/server/LoopbackTest.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <thread>

namespace roziz {
namespace {

using RozIz::client::CPlayer;

TEST(DemoWindowTest, TheScriptedPlayerSignsInPlaysRoomOneLeavesAndReadsTheBalanceBack) {
    const auto folder = testing::TestFolder("demo-window");
    std::filesystem::create_directories(folder / "pictures");
    auto settings = server::testkit::LoopbackTest::TestSettings();
    settings.httpPort = 0;
    settings.bundlesFolder = ROZIZ_BUNDLES_DIR;
    server::game::GameServer server(std::move(settings));
    std::atomic<bool> stop{false};
    std::thread serving([&] { server.Run(stop); });
    int exitCode = -1;
    std::string said;
    {
        // What the client's start installs is put back.
        const testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring(RozIz::Libs::FacadeWiring::Installed(), {});
        const testkit::ScopedValue<std::string> deviceId(CPlayer::deviceId, {});
        GameSettings game;
        game.screens.bundleBaseAddress = "http://127.0.0.1:" + std::to_string(server.HttpPort());
        game.screens.lobbyPort = server.LobbyPort();
        game.dataFolder = folder / "data";
        ::testing::internal::CaptureStdout();
        exitCode = RunInWindow(testing::Assets, game, DemoRequest{.folder = folder / "pictures", .shootSeconds = 8.0});
        said = ::testing::internal::GetCapturedStdout();
    }
    stop.store(true);
    serving.join();
    CPlayer::Reset();

    EXPECT_EQ(exitCode, 0) << said;
    std::smatch line;
    ASSERT_TRUE(std::regex_search(said, line,
                                  std::regex(R"(roziz: shots (\d+) kills (\d+) won (\d+) balance (-?\d+) server (-?\d+))")))
        << said;
    EXPECT_GT(std::stol(line[1]), 0) << "eight seconds of holding the sea at fish";
    EXPECT_EQ(line[4], line[5]) << "the balance the quit gave is the one the server kept";
    for (const char* picture : {"lobby.png", "table.png", "summary.png"}) {
        const auto file = folder / "pictures" / picture;
        EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0) << file;
        EXPECT_NE(said.find(file.string()), std::string::npos) << "the path is said: " << picture;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace roziz
