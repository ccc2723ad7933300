#pragma once

#include "platform/ui/ComponentRegistry.hpp"

namespace shell::client {

// Adds the shell's scene components to the registry by the names scene files use: "GM",
// "AssetBundleManager", "LoadAssetBundles", "LoadingIcon".
void RegisterShellComponents(platform::ui::ComponentRegistry& registry);

} // namespace shell::client
