#pragma once

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::community {

// Registers every scene-file type of the community's popups and their rows.
void RegisterCommunityComponents(platform::ui::ComponentRegistry& registry);

} // namespace shell::community
