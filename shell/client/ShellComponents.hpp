#pragma once

#include "platform/ui/ComponentRegistry.hpp"

namespace shell::client {

// Adds every scene component of the shell to the registry by the names scene files use: "GM",
// "AssetBundleManager", "LoadAssetBundles", "ImageLoader", "UIController", "LobbyController",
// "SlideImage", those of the small widgets, the localised widgets and the screen layouts, and
// those of the community's and the shop's popups, which the first scene carries.
void RegisterShellComponents(platform::ui::ComponentRegistry& registry);

} // namespace shell::client
