#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace roziz {

// A picture of the program instead of a window.
struct ScreenshotRequest {
    std::filesystem::path file;
    double seconds = 1.0;
};

struct ClientOptions {
    std::optional<ScreenshotRequest> screenshot;
    bool help = false;
};

// The command line (without the program name) as options, or the text of what is wrong.
[[nodiscard]] std::variant<ClientOptions, std::string> ParseOptions(std::span<const std::string_view> args);
[[nodiscard]] std::string Usage();

} // namespace roziz
