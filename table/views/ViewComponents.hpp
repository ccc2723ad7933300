#pragma once

namespace platform::ui {
class ComponentRegistry;
}

namespace table::views {

// Adds the sea's views and effects to a registry under the names the scene files use: Fish,
// Bullet, Grid, EarnValue, Coin, AnimCoin, BombEffect and WorldViews.
void RegisterViewComponents(platform::ui::ComponentRegistry& registry);

} // namespace table::views
