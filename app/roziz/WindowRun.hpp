#pragma once

#include "app/roziz/GameSettings.hpp"
#include "app/roziz/DemoRequest.hpp"

#include <filesystem>
#include <optional>

namespace roziz {

// The client in its window until the window closes: the text face, the window, the sounds
// (made, or assets/sounds), the art rasterized for the window, then the game from its splash
// (GameClient). Problems with single files are logged and the rest runs. With a demo, a
// scripted player plays it (ScriptedDemo), hearing the table through the client's transport,
// and the run ends with its line "roziz: shots S kills K won W balance C server V" on stdout.
// Returns the exit code: 0 after the window closed (a demo: once it played to its end), 1
// when the client could not start (no font, no display) or a demo stopped short.
[[nodiscard]] int RunInWindow(const std::filesystem::path& assets, const GameSettings& game,
                              const std::optional<DemoRequest>& demo = std::nullopt);

} // namespace roziz
