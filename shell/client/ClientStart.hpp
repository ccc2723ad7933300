#pragma once

#include "platform/engine/Engine.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Ui.hpp"
#include "shell/context/ScreenContext.hpp"

#include <string_view>

namespace shell::client {

// The client's start, for the executable to make once its engine and Ui exist and before the
// first frame: the screens' context (services and settings), the shell's component types,
// the device id in the session record, the real game-server transport (unless one is already
// installed, as tests do), and the first scene, "Splash" from the UI's scene files, asked to
// load. From there the splash fetches the manifest and the lobby bundle from
// settings.bundleBaseAddress and opens the lobby.
//
// Observes the engine, the Ui and the services, which outlive it; it must die before the Ui
// and the engine. Main thread only.
class ClientStart {
public:
    static constexpr std::string_view FirstScene = "Splash";

    ClientStart(platform::engine::Engine& engine, platform::ui::Ui& ui, platform::services::Services& services,
                context::ScreenSettings settings = {});
    ClientStart(const ClientStart&) = delete;
    ClientStart& operator=(const ClientStart&) = delete;

private:
    context::ScreenContext context_;
};

} // namespace shell::client
