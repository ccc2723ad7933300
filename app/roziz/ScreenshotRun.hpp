#pragma once

#include "app/roziz/ClientOptions.hpp"
#include "app/roziz/GameSettings.hpp"

#include <filesystem>

namespace roziz {

// How long the lobby runs after the sign-in before its picture: the profile bar's counters
// have finished counting.
inline constexpr double SettleSeconds = 3.0;

// The game without a window, 1920 x 1080: the art, the splash, the lobby, a scripted quick
// login (ScriptedQuickLogin). Frames run at 60 a second on the headless clock, paced by the
// wall clock since the server answers in real time, until the player has been signed in for
// SettleSeconds or request.seconds have gone by; then the last frame is drawn by the software
// renderer into the request's PNG file. Returns the exit code: 0 once signed in and written;
// 1 when the sign-in did not come in time (the picture is still written, to show where the
// run stood), or there is no font or the file is not writable; the reason is logged.
[[nodiscard]] int RunScreenshot(const std::filesystem::path& assets, const ScreenshotRequest& request,
                                const GameSettings& game);

} // namespace roziz
