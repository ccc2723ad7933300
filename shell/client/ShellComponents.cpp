#include "shell/client/ShellComponents.hpp"

#include "shell/core/GM.hpp"
#include "shell/startup/AssetBundleManager.hpp"
#include "shell/startup/LoadAssetBundles.hpp"
#include "shell/widgets/LoadingIcon.hpp"

namespace shell::client {

void RegisterShellComponents(platform::ui::ComponentRegistry& registry) {
    RozIz::client::GM::Register(registry);
    registry.Register<game::AssetBundleManager>("AssetBundleManager");
    startup::LoadAssetBundles::Register(registry);
    widgets::LoadingIcon::Register(registry);
}

} // namespace shell::client
