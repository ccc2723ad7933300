#include "app/roziz/ClientOptions.hpp"

#include "app/common/CommandLine.hpp"
#include "platform/sdl/Screenshot.hpp"

namespace roziz {
namespace {

// What the command line says before it is checked as a whole.
struct Settings {
    std::filesystem::path screenshot;
    std::optional<double> seconds;
};

using ValueOption = app::commandline::ValueOption<Settings>;

const ValueOption ValueOptions[] = {
    {"--screenshot", "FILE", "draw the program without a window into this PNG file and exit",
     [](std::string_view value, Settings& settings) {
         settings.screenshot = std::filesystem::path(value);
         return !value.empty();
     }},
    {"--seconds", "S", "with --screenshot: after this many seconds of frames (1)",
     [](std::string_view value, Settings& settings) {
         settings.seconds = app::commandline::ParseNumber<double>(value, 0.0, platform::sdl::MaxScreenshotSeconds);
         return settings.seconds.has_value();
     }},
};

} // namespace

std::string Usage() {
    return app::commandline::Usage<Settings>(
        "usage: roziz [OPTION]...\n"
        "The game client: opens its window and runs until it is closed.\n",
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
    if (settings.screenshot.empty()) {
        if (settings.seconds) {
            return std::string("--seconds goes with --screenshot");
        }
        return options;
    }
    options.screenshot = ScreenshotRequest{.file = settings.screenshot, .seconds = settings.seconds.value_or(1.0)};
    return options;
}

} // namespace roziz
