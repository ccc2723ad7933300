#pragma once

namespace platform::ui {
class ComponentRegistry;
}

namespace table {

// Adds the table's components to a registry under the names the table's scene files use:
// GamePlayController, WorldLiteNet, TableSeaHost, SoundManager, PlayerSeat, SeatInfoView,
// HelpPopup, Toast, PS, ShowHideAuto, WaterLight and SeaFloor, and the sea's views and effects
// (table/views/ViewComponents.hpp).
void RegisterTableComponents(platform::ui::ComponentRegistry& registry);

} // namespace table
