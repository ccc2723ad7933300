#include "app/roziz/GameClient.hpp"

#include "shell/session/CPlayer.hpp"
#include "table/TableComponents.hpp"

namespace roziz {
namespace {

using RozIz::client::CPlayer;

platform::services::DesktopServices::Options ServiceOptions(const GameSettings& settings) {
    return {
        .device = {.appId = CPlayer::appId, .versionCode = CPlayer::VERSION_CODE, .applicationKey = "roziz device"},
        .dataFolder = settings.dataFolder,
        // The game server of this build listens on loopback, which the interfaces' rule
        // does not count as a way out.
        .forceReachable = CPlayer::serverAddress == CPlayer::DefaultServerAddress ? std::optional(true) : std::nullopt};
}

platform::engine::EngineConfig EngineSettings(const GameSettings& settings) {
    platform::engine::EngineConfig config;
    config.dataFolder = settings.dataFolder;
    return config;
}

} // namespace

GameClient::GameClient(platform::engine::Backend& backend, platform::ui::AudioOutput& audio,
                       platform::ui::Clipboard* clipboard, const std::filesystem::path& assets,
                       const GameSettings& settings)
    : services_(ServiceOptions(settings)),
      client_(backend, audio, clipboard, assets, EngineSettings(settings)),
      start_(client_.engine(), client_.ui(), services_.Get(), settings.screens) {
    // The table's scene comes in its bundle; its components are the client's own.
    table::RegisterTableComponents(client_.ui().components());
}

} // namespace roziz
