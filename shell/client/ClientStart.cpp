/*
 * Carries out the client's start in one constructor. The context, component types, device id and
 * transport are set up first, and the first scene is requested last, so that its loading finds
 * them in place.
 */
#include "shell/client/ClientStart.hpp"

#include "messaging/FacadeWiring.hpp"
#include "messaging/LiteNetClient.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "shell/client/ShellComponents.hpp"
#include "shell/session/CPlayer.hpp"

#include <string>
#include <utility>

namespace shell::client {

ClientStart::ClientStart(platform::engine::Engine& engine, platform::ui::Ui& ui, platform::services::Services& services,
                         context::ScreenSettings settings)
    : context_(engine, services, std::move(settings)) {
    RegisterShellComponents(ui.components());
    RozIz::client::CPlayer::deviceId = services.device.DeviceId();
    auto& wiring = RozIz::Libs::FacadeWiring::Installed();
    if (!wiring.makeTransport) {
        wiring.makeTransport = RozIz::Libs::LiteNetClient::Factory();
    }
    // The scene is registered with the UI's files first, then loaded by the same name.
    ui.files().RegisterScene(std::string(FirstScene));
    engine.scenes().LoadScene(FirstScene);
}

} // namespace shell::client
