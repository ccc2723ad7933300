// roziz: the game client. Opens its window on the splash and the lobby and runs until the
// window is closed; with --screenshot it signs in by itself without a window, draws the lobby
// into a PNG file and exits; with --demo a scripted player plays a table visit in the window.
// Exits 0 when done, 1 when it could not start (or, with --screenshot, not sign in; with
// --demo, not play to the end), 2 on a bad command line.
#include "app/roziz/ClientOptions.hpp"
#include "app/roziz/ScreenshotRun.hpp"
#include "app/roziz/WindowRun.hpp"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = roziz::ParseOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "roziz: " << *error << '\n' << roziz::Usage();
        return 2;
    }
    const auto& options = std::get<roziz::ClientOptions>(parsed);
    if (options.help) {
        std::cout << roziz::Usage();
        return 0;
    }
    const std::filesystem::path assets(ROZIZ_ASSETS_DIR);
    return options.screenshot ? roziz::RunScreenshot(assets, *options.screenshot, options.game)
                              : roziz::RunInWindow(assets, options.game, options.demo);
}
