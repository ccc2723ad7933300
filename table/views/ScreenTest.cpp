/*
 * Tests a point against the configured screen rectangle in two ways that are not exact opposites:
 * a point on an edge is neither inside nor off screen.
 */
#include "table/views/ScreenTest.hpp"

#include "world/Config.hpp"

namespace table::views {

using RozIz::Libs::Config;

bool InsideScreen(float x, float y) {
    return Config::ScreenX < x && x < Config::ScreenX + Config::ScreenW && Config::ScreenY < y &&
           y < Config::ScreenY + Config::ScreenH;
}

bool OffScreen(float x, float y) {
    return x < Config::ScreenX || x > Config::ScreenX + Config::ScreenW || y < Config::ScreenY ||
           y > Config::ScreenY + Config::ScreenH;
}

} // namespace table::views
