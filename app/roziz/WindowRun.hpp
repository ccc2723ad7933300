#pragma once

#include "app/roziz/GameSettings.hpp"

#include <filesystem>

namespace roziz {

// The client in its window until the window closes: the text face, the window, the sounds
// (made, or assets/sounds), the art rasterized for the window, then the game from its splash
// (GameClient). Problems with single files are logged and the rest runs. Returns the exit
// code: 0 after the window closed, 1 when the client could not start (no font, no display).
[[nodiscard]] int RunInWindow(const std::filesystem::path& assets, const GameSettings& game);

} // namespace roziz
