/*
 * Turns the command line into ClientOptions in two passes. The shared parser is given the option
 * table, whose handlers each check one value and store it in a Settings; ParseOptions then checks
 * the options against one another and fills in the defaults. Usage is built from the same table.
 * The first conflict found is returned as text in place of the options.
 */
#include "app/roziz/ClientOptions.hpp"

#include "app/common/CommandLine.hpp"
#include "platform/sdl/Screenshot.hpp"

#include <algorithm>

namespace roziz {
namespace {

// What the command line says before it is checked as a whole.
struct Settings {
    // An empty path means the option was not given, which is why the handlers turn down an empty
    // value. The two times stay optional so that a given value can be told from a default.
    std::filesystem::path screenshot;
    std::optional<double> seconds;
    std::filesystem::path demo;
    std::optional<double> shootSeconds;
    GameSettings game;
};

// An http address of printable ASCII without a closing slash, as the bundle addresses are
// made from it.
[[nodiscard]] bool IsBundleBase(std::string_view text) {
    constexpr std::size_t MaxAddressBytes = 512;
    const std::size_t scheme = text.starts_with("https://") ? 8 : text.starts_with("http://") ? 7 : 0;
    // Bytes above 0x7F fail either way: where char is signed they are negative and so not above a
    // space, where it is unsigned they are not below 0x7F. Spaces and control characters fail too.
    return scheme != 0 && text.size() > scheme && text.size() <= MaxAddressBytes && !text.ends_with('/') &&
           std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7F; });
}

using ValueOption = app::commandline::ValueOption<Settings>;

// Both the parser and the usage text read this table, so a new row shows up in both. A handler
// returns whether its value is acceptable.
const ValueOption ValueOptions[] = {
    {"--lobby-port", "N", "the local game server's lobby port (the splash scene's)",
     [](std::string_view value, Settings& settings) {
         settings.game.screens.lobbyPort = app::commandline::ParseNumber<int>(value, 1, 65535);
         return settings.game.screens.lobbyPort.has_value();
     }},
    {"--bundles", "URL", "the bundle server's address (http://127.0.0.1:8890)",
     [](std::string_view value, Settings& settings) {
         settings.game.screens.bundleBaseAddress = std::string(value);
         return IsBundleBase(value);
     }},
    {"--data", "DIR", "the folder of the stored settings and files (the user's data folder)",
     [](std::string_view value, Settings& settings) {
         settings.game.dataFolder = std::filesystem::path(value);
         return !value.empty();
     }},
    {"--screenshot", "FILE", "without a window: sign in by this device, draw the lobby into this PNG file, exit",
     [](std::string_view value, Settings& settings) {
         settings.screenshot = std::filesystem::path(value);
         return !value.empty();
     }},
    {"--seconds", "S", "with --screenshot: the longest wait for the sign-in (30)",
     [](std::string_view value, Settings& settings) {
         settings.seconds = app::commandline::ParseNumber<double>(value, 0.0, platform::sdl::MaxScreenshotSeconds);
         return settings.seconds.has_value();
     }},
    {"--demo", "DIR", "in the window: a scripted player signs in, plays room 1, leaves; its pictures go to DIR",
     [](std::string_view value, Settings& settings) {
         settings.demo = std::filesystem::path(value);
         return !value.empty();
     }},
    {"--shoot-seconds", "S", "with --demo: how long it shoots (15)",
     [](std::string_view value, Settings& settings) {
         constexpr double MaxShootSeconds = 600.0;
         settings.shootSeconds = app::commandline::ParseNumber<double>(value, 0.0, MaxShootSeconds);
         return settings.shootSeconds.has_value();
     }},
};

} // namespace

std::string Usage() {
    return app::commandline::Usage<Settings>(
        "usage: roziz [OPTION]...\n"
        "The game client: opens its window on the splash and the lobby and runs until it is closed.\n",
        ValueOptions);
}

std::variant<ClientOptions, std::string> ParseOptions(std::span<const std::string_view> args) {
    Settings settings;
    const auto parsed = app::commandline::Parse<Settings>(args, ValueOptions, settings);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return *error;
    }
    ClientOptions options;
    options.help = std::get<app::commandline::Parsed>(parsed).help;
    options.game = std::move(settings.game);
    // Tests whether the option was given, not its number: --shoot-seconds 15 without --demo is
    // refused although 15 is the default.
    if (settings.shootSeconds && settings.demo.empty()) {
        return std::string("--shoot-seconds goes with --demo");
    }
    if (!settings.demo.empty()) {
        if (!settings.screenshot.empty()) {
            return std::string("--demo plays in the window: not with --screenshot");
        }
        options.demo = DemoRequest{.folder = settings.demo,
                                   .shootSeconds = settings.shootSeconds.value_or(DemoRequest::DefaultShootSeconds)};
    }
    // A demo run comes through here as well, so --demo with --seconds 5 is refused: --seconds
    // belongs to the picture run alone.
    if (settings.screenshot.empty()) {
        if (settings.seconds) {
            return std::string("--seconds goes with --screenshot");
        }
        return options;
    }
    options.screenshot = ScreenshotRequest{.file = settings.screenshot,
                                           .seconds = settings.seconds.value_or(ScreenshotRequest::DefaultSeconds)};
    return options;
}

} // namespace roziz
