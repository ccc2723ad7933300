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

    const std::vector<std::string_view> bare{"--screenshot", "b.png"};
    EXPECT_DOUBLE_EQ(std::get<ClientOptions>(ParseOptions(bare)).screenshot->seconds, 1.0);
}

TEST(ClientOptionsTest, BadCommandLinesSayWhat) {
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto parsed = ParseOptions(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), c.error);
    }
}

} // namespace
} // namespace roziz
