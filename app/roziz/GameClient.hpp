#pragma once

#include "app/roziz/Client.hpp"
#include "app/roziz/GameSettings.hpp"
#include "platform/services/DesktopServices.hpp"
#include "shell/client/ClientStart.hpp"

#include <filesystem>

namespace roziz {

// The game on a backend: the desktop services, the client (engine and UI), the shell's start,
// which asks for the splash scene at the end of the first frame, and the table's components;
// from there the splash brings the lobby, and the lobby's rooms the table. Load the art into engine().sprites() before the first frame. The backend,
// audio and clipboard outlive it. Main thread only.
class GameClient {
public:
    GameClient(platform::engine::Backend& backend, platform::ui::AudioOutput& audio, platform::ui::Clipboard* clipboard,
               const std::filesystem::path& assets, const GameSettings& settings);
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    [[nodiscard]] platform::engine::Engine& engine() { return client_.engine(); }

private:
    // Declared so the start goes first and the services last.
    platform::services::DesktopServices services_;
    Client client_;
    shell::client::ClientStart start_;
};

} // namespace roziz
