#include "app/roziz/WindowRun.hpp"

#include "app/roziz/GameClient.hpp"
#include "platform/log/Log.hpp"
#include "platform/sdl/GameClips.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlAudioOutput.hpp"
#include "platform/sdl/SdlBackend.hpp"
#include "platform/sdl/SdlClipboard.hpp"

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
    for (const sdl::NamedClip& clip : sdl::GenerateGameClips()) {
        audio->AddClip(clip.name, clip.clip);
    }
    if (std::filesystem::exists(folder)) {
        LogAll(audio->LoadFolder(folder));
    }
    return audio;
}

} // namespace

int RunInWindow(const std::filesystem::path& assets, const GameSettings& game) {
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
    GameClient client(*backend, sound, &clipboard, assets, game);
    LogAll(backend->LoadArt(assets / "sprites", client.engine().sprites()));
    client.engine().Run();
    return 0;
}

} // namespace roziz
