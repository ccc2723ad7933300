#pragma once

#include "app/roziz/GameSettings.hpp"
#include "app/roziz/DemoRequest.hpp"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace roziz {

// A picture of the lobby instead of a window: the run signs in by itself and waits at most
// `seconds` for it.
struct ScreenshotRequest {
    static constexpr double DefaultSeconds = 30.0;

    std::filesystem::path file;
    double seconds = DefaultSeconds;
};

struct ClientOptions {
    std::optional<ScreenshotRequest> screenshot;
    // In the window: a scripted player instead of the user (not with a screenshot).
    std::optional<DemoRequest> demo;
    GameSettings game;
    bool help = false;
};

// The command line (without the program name) as options, or the text of what is wrong.
[[nodiscard]] std::variant<ClientOptions, std::string> ParseOptions(std::span<const std::string_view> args);
[[nodiscard]] std::string Usage();

} // namespace roziz
