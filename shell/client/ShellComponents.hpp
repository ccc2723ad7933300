#pragma once

#include "platform/ui/ComponentRegistry.hpp"

namespace shell::client {

// Adds every scene component of the shell to the registry by the names scene files use: "GM",
// "AssetBundleManager", "LoadAssetBundles", "ImageLoader", "UIController", "LobbyController",
// "SlideImage", and those of the small widgets, the localised widgets and the screen layouts.
void RegisterShellComponents(platform::ui::ComponentRegistry& registry);

} // namespace shell::client
