/*
 * Assembles the windowed client and turns the way it ended into an exit code. RunInWindow opens
 * the font, the window and the audio in turn, builds the GameClient on them, loads the art and
 * gives control to the engine's loop. For a demo, a tally is hooked into the transport factory
 * first, and a scripted player is added to the active scene afterwards. That player shares the
 * tally with the transports and a DemoOutcome with this code, which reads it once the loop has
 * returned.
 */
#include "app/roziz/WindowRun.hpp"

#include "app/roziz/GameClient.hpp"
#include "app/roziz/ScriptedDemo.hpp"
#include "messaging/FacadeWiring.hpp"
#include "messaging/LiteNetClient.hpp"
#include "messaging/ObservedTransport.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/log/Log.hpp"
#include "platform/sdl/GameClips.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlAudioOutput.hpp"
#include "platform/sdl/SdlBackend.hpp"
#include "platform/sdl/SdlClipboard.hpp"

#include <iostream>

namespace roziz {
namespace {

using namespace platform;

void LogAll(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        log::Debug(line);
    }
}

std::unique_ptr<sdl::SdlAudio> OpenSounds(const std::filesystem::path& folder) {
    auto audio = sdl::SdlAudio::Open();
    // The generated clips are added before the folder is read, so a missing folder still leaves
    // the game with these.
    for (const sdl::NamedClip& clip : sdl::GenerateGameClips()) {
        audio->AddClip(clip.name, clip.clip);
    }
    if (std::filesystem::exists(folder)) {
        LogAll(audio->LoadFolder(folder));
    }
    return audio;
}

// The demo's player hears every push the client's transports deliver.
std::shared_ptr<TableTally> ListenToTheTable() {
    auto tally = std::make_shared<TableTally>();
    // This replaces the factory in the shared wiring, so only transports made afterwards are
    // heard. The lambda holds its own share of the tally, which keeps it alive as long as the
    // factory is.
    RozIz::Libs::FacadeWiring::Installed().makeTransport = RozIz::Libs::ObservedTransport::Wrap(
        RozIz::Libs::LiteNetClient::Factory(),
        [tally](const std::optional<std::string>& route, const Kestrum::NodeRef& body) { tally->Hear(route, body); });
    return tally;
}

void StartDemo(GameClient& client, sdl::SdlWindow& window, const DemoRequest& demo,
               std::shared_ptr<const TableTally> tally, std::shared_ptr<DemoOutcome> outcome) {
    auto& player = client.engine().scenes().activeScene().CreateRoot("ScriptedDemo");
    // The script crosses scenes, from lobby to table and back; without this a scene change would
    // destroy its player midway.
    client.engine().scenes().DontDestroyOnLoad(player);
    player.AddComponent<ScriptedDemo>().Begin(window, std::cout, demo, std::move(tally), std::move(outcome));
}

int DemoExit(const DemoOutcome& outcome) {
    // A result takes precedence over a failure text. With neither, the loop ended before the
    // script did, which is reported as a closed window.
    if (outcome.result) {
        std::cout << "roziz: " << ResultLine(*outcome.result) << std::endl;
        return 0;
    }
    std::cout << "roziz: the demo stopped: " << (outcome.failure.empty() ? "the window closed" : outcome.failure)
              << std::endl;
    return 1;
}

} // namespace

int RunInWindow(const std::filesystem::path& assets, const GameSettings& game, const std::optional<DemoRequest>& demo) {
    const auto faces = sdl::TextFaces::Load();
    if (!faces) {
        log::Debug("roziz: no font to draw text with");
        return 1;
    }
    const auto backend = sdl::SdlBackend::Open(sdl::WindowOptions{}, *faces);
    if (!backend) {
        log::Debug("roziz: no window (is there a display?)");
        return 1;
    }
    const auto audio = OpenSounds(assets / "sounds");
    sdl::SdlAudioOutput sound(*audio);
    sdl::SdlClipboard clipboard;
    const auto tally = demo ? ListenToTheTable() : nullptr;
    // Built after the tally's hook is in place, and declared after the backend, sound and
    // clipboard it uses, so that it is destroyed before them.
    GameClient client(*backend, sound, &clipboard, assets, game);
    LogAll(backend->LoadArt(assets / "sprites", client.engine().sprites()));
    const auto outcome = std::make_shared<DemoOutcome>();
    if (demo) {
        StartDemo(client, backend->window(), *demo, tally, outcome);
    }
    client.engine().Run();
    return demo ? DemoExit(*outcome) : 0;
}

} // namespace roziz
