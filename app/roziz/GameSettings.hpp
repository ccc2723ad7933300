#pragma once

#include "shell/context/ScreenContext.hpp"

#include <filesystem>
#include <optional>

namespace roziz {

// Where the game finds its server and keeps its files.
struct GameSettings {
    // The bundle server and, when named, the lobby port of the local server.
    shell::context::ScreenSettings screens;
    // The engine's stored settings and the services' files; the user's data folder when absent.
    std::optional<std::filesystem::path> dataFolder;
};

} // namespace roziz
