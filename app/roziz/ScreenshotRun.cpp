#include "app/roziz/ScreenshotRun.hpp"

#include "app/roziz/Client.hpp"
#include "platform/engine/HeadlessBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/Screenshot.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/sdl/TextFaces.hpp"
#include "platform/ui/RecordingAudio.hpp"

#include <algorithm>

namespace roziz {

using namespace platform;

int RunScreenshot(const std::filesystem::path& assets, const ScreenshotRequest& request) {
    constexpr int Width = 1920;
    constexpr int Height = 1080;
    const auto faces = sdl::TextFaces::Load();
    if (!faces) {
        log::Debug("roziz: no font to draw text with");
        return 1;
    }
    engine::HeadlessBackend backend(Width, Height, faces->Metrics());
    ui::RecordingAudio silence(backend.clock());
    sdl::OffscreenRenderer renderer(Width, Height, *faces);
    Client client(backend, silence, nullptr, assets);
    for (const std::string& line :
         sdl::LoadSpriteArt(assets / "sprites", Width, renderer.Target(), client.engine().sprites())) {
        log::Debug(line);
    }
    const auto start = client.Start();
    constexpr double Frame = 1.0 / 60.0;
    backend.Step(client.engine(), 1, Frame); // the scene loads at the end of this frame
    if (start->Failed()) {
        log::Debug("roziz: " + start->Error());
        return 1;
    }
    if (const auto error = sdl::TakeScreenshot(client.engine(), backend, renderer,
                                               std::max(0.0, request.seconds - Frame), request.file)) {
        log::Debug("roziz: " + *error);
        return 1;
    }
    return 0;
}

} // namespace roziz
