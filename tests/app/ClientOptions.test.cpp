/*
 * Checks how ParseOptions turns command-line words into one of two results: a ClientOptions value,
 * or a string saying what is wrong. The accepting tests read the optional screenshot and demo
 * requests and the game settings, both with flags given and with the defaults left in place. The
 * last test walks a table of rejected lines and compares the whole message.
 */
#include "app/roziz/ClientOptions.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace roziz {
namespace {

TEST(ClientOptionsTest, AWindowByDefaultAScreenshotWhenAsked) {
    const auto window = ParseOptions({});
    ASSERT_TRUE(std::holds_alternative<ClientOptions>(window));
    EXPECT_FALSE(std::get<ClientOptions>(window).screenshot.has_value());

    const std::vector<std::string_view> args{"--screenshot", "/tmp/a.png", "--seconds", "2.5"};
    const auto shot = ParseOptions(args);
    ASSERT_TRUE(std::holds_alternative<ClientOptions>(shot));
    const auto& request = std::get<ClientOptions>(shot).screenshot;
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->file, "/tmp/a.png");
    EXPECT_DOUBLE_EQ(request->seconds, 2.5);

    // With --seconds left out, the request takes ScreenshotRequest::DefaultSeconds. Comparing with
    // the constant keeps this valid when the default is changed.
    const std::vector<std::string_view> bare{"--screenshot", "b.png"};
    EXPECT_DOUBLE_EQ(std::get<ClientOptions>(ParseOptions(bare)).screenshot->seconds,
                     ScreenshotRequest::DefaultSeconds);
}

TEST(ClientOptionsTest, ADemoPlaysInTheWindowForTheSecondsAsked) {
    EXPECT_FALSE(std::get<ClientOptions>(ParseOptions({})).demo.has_value());
    // A whole number is accepted for a floating-point option: "3" reads as 3.0.
    const std::vector<std::string_view> args{"--demo", "/tmp/pictures", "--shoot-seconds", "3"};
    const auto demo = std::get<ClientOptions>(ParseOptions(args)).demo;
    ASSERT_TRUE(demo.has_value());
    EXPECT_EQ(demo->folder, "/tmp/pictures");
    EXPECT_DOUBLE_EQ(demo->shootSeconds, 3.0);
    const std::vector<std::string_view> bare{"--demo", "d"};
    EXPECT_DOUBLE_EQ(std::get<ClientOptions>(ParseOptions(bare)).demo->shootSeconds, DemoRequest::DefaultShootSeconds);
}

TEST(ClientOptionsTest, TheServerAndTheDataFolderCanBeNamed) {
    const auto builtIn = std::get<ClientOptions>(ParseOptions({})).game;
    EXPECT_EQ(builtIn.screens.bundleBaseAddress, "http://127.0.0.1:8890");
    EXPECT_FALSE(builtIn.screens.lobbyPort.has_value()) << "the splash scene's ports";
    EXPECT_FALSE(builtIn.dataFolder.has_value());

    const std::vector<std::string_view> args{"--lobby-port",           "40001",  "--bundles",
                                             "http://127.0.0.1:40003", "--data", "/tmp/d"};
    const auto game = std::get<ClientOptions>(ParseOptions(args)).game;
    // An optional compared with a plain value is equal only when it holds one, so this also proves
    // that the port was set.
    EXPECT_EQ(game.screens.lobbyPort, 40001);
    EXPECT_EQ(game.screens.bundleBaseAddress, "http://127.0.0.1:40003");
    EXPECT_EQ(game.dataFolder, std::filesystem::path("/tmp/d"));
}

TEST(ClientOptionsTest, BadCommandLinesSayWhat) {
    // Messages are matched in full, so rewording one in the parser means changing its row here.
    // The rows sit at the edges: 65536 is one more than 16 bits can hold, "2s" has text after a
    // valid number, and nan compares false with every bound, so a check that only rejects "below"
    // or "above" would let it pass.
    const struct {
        std::vector<std::string_view> args;
        const char* error;
    } cases[] = {
        {{"--seconds", "2"}, "--seconds goes with --screenshot"},
        {{"--screenshot", "a.png", "--seconds", "-1"}, "bad value for --seconds"},
        {{"--screenshot", "a.png", "--seconds", "3601"}, "bad value for --seconds"},
        {{"--screenshot", "a.png", "--seconds", "nan"}, "bad value for --seconds"},
        {{"--screenshot", "a.png", "--seconds", "2s"}, "bad value for --seconds"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--window"}, "unknown option: --window"},
        {{"--lobby-port", "0"}, "bad value for --lobby-port"},
        {{"--lobby-port", "65536"}, "bad value for --lobby-port"},
        {{"--bundles", "ftp://127.0.0.1"}, "bad value for --bundles"},
        {{"--bundles", "http://127.0.0.1:8890/"}, "bad value for --bundles"},
        {{"--bundles", "http://a b"}, "bad value for --bundles"},
        {{"--data", ""}, "bad value for --data"},
        {{"--shoot-seconds", "2"}, "--shoot-seconds goes with --demo"},
        {{"--demo", "d", "--shoot-seconds", "-1"}, "bad value for --shoot-seconds"},
        {{"--demo", "d", "--screenshot", "a.png"}, "--demo plays in the window: not with --screenshot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto parsed = ParseOptions(c.args);
        // Reading the string out of a variant that holds options would throw, so the test stops
        // here at a line that was wrongly accepted; the trace names the expected error.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), c.error);
    }
}

} // namespace
} // namespace roziz
