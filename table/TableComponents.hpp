#pragma once

namespace platform::ui {
class ComponentRegistry;
}

namespace table {

// Adds the table's components to a registry under the names the table's scene files use:
// GamePlayController, WorldLiteNet, SoundManager, PlayerSeat, SeatInfoView, HelpPopup, Toast,
// PS, ShowHideAuto, WaterLight and SeaFloor.
void RegisterTableComponents(platform::ui::ComponentRegistry& registry);

} // namespace table
