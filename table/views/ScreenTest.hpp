#pragma once

namespace table::views {

// The configured screen rectangle (Config::ScreenX, ScreenY, ScreenW, ScreenH, world units).

// Strictly inside: a point on an edge is not. The auto-shoot's candidates and bomb picks.
[[nodiscard]] bool InsideScreen(float x, float y);
// Beyond an edge: a point on an edge is on screen. A locked fish out here drops its lock.
[[nodiscard]] bool OffScreen(float x, float y);

} // namespace table::views
