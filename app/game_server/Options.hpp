#pragma once

#include "server/game/GameServerSettings.hpp"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace gameserver {

struct Options {
    server::game::GameServerSettings settings;
    bool help = false;
};

// The command line (without the program name) as settings, or the text of what is wrong.
[[nodiscard]] std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> args);
[[nodiscard]] std::string Usage();

} // namespace gameserver
