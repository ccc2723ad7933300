/*
 * Fills the component registry by passing it to the parts of the shell one after another. Single
 * classes and whole groups register through functions of their own, so their details are changed
 * there and not here. AssetBundleManager is the exception and is registered directly.
 */
#include "shell/client/ShellComponents.hpp"

#include "shell/community/CommunityComponents.hpp"
#include "shell/core/GM.hpp"
#include "shell/language/LanguageComponents.hpp"
#include "shell/layout/LayoutComponents.hpp"
#include "shell/lobby/LobbyController.hpp"
#include "shell/lobby/SlideImage.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/shop/ShopComponents.hpp"
#include "shell/startup/AssetBundleManager.hpp"
#include "shell/startup/LoadAssetBundles.hpp"
#include "shell/widgets/WidgetComponents.hpp"

namespace shell::client {

void RegisterShellComponents(platform::ui::ComponentRegistry& registry) {
    RozIz::client::GM::Register(registry);
    // Only the name is given: no fields or parts are bound for this type here.
    registry.Register<game::AssetBundleManager>("AssetBundleManager");
    startup::LoadAssetBundles::Register(registry);
    pictures::ImageLoader::Register(registry);
    widgets::RegisterWidgetComponents(registry);
    language::RegisterLanguageComponents(registry);
    layout::RegisterLayoutComponents(registry);
    popups::UIController::Register(registry);
    lobby::LobbyController::Register(registry);
    lobby::SlideImage::Register(registry);
    community::RegisterCommunityComponents(registry);
    shop::RegisterShopComponents(registry);
}

} // namespace shell::client
