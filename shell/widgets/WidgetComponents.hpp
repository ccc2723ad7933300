#pragma once

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::widgets {

// Adds the shell's small widgets to the registry by the names scene files use: "Rotate",
// "LoadingIcon", "HideMe", "Root", "ButtonClick", "UIButton".
void RegisterWidgetComponents(platform::ui::ComponentRegistry& registry);

} // namespace shell::widgets
