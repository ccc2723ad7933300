#pragma once

#include "app/table_bot/BotSettings.hpp"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tablebot {

struct BotOptions {
    BotSettings settings;
    bool help = false;
};

// The command line (without the program name) as settings, or the text of what is wrong.
[[nodiscard]] std::variant<BotOptions, std::string> ParseOptions(std::span<const std::string_view> args);
[[nodiscard]] std::string Usage();

} // namespace tablebot
