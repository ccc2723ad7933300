#pragma once

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::layout {

// Adds the screen layouts to the registry by the names scene files use: "Responsive",
// "LobbyResponsive", "SlotResponsive", "Slot2Responsive", "SplashResponsive",
// "FullScreenResolution".
void RegisterLayoutComponents(platform::ui::ComponentRegistry& registry);

} // namespace shell::layout
