/*
 * Runs the game client without a window until a scripted sign-in has settled or the time is up,
 * then writes one picture. RunScreenshot sets up the font, backend, silent audio, renderer and
 * client, loads the sprites before the first frame, and leaves the frame loop to RunUntilSettled,
 * whose answer decides the exit code once the picture is written.
 */
#include "app/roziz/ScreenshotRun.hpp"

#include "app/roziz/GameClient.hpp"
#include "app/roziz/ScriptedQuickLogin.hpp"
#include "platform/engine/HeadlessBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/sdl/GameClips.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/Screenshot.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/sdl/TextFaces.hpp"
#include "platform/ui/RecordingAudio.hpp"

#include <chrono>
#include <optional>
#include <thread>

namespace roziz {

using namespace platform;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Frames until the player has been signed in for SettleSeconds, at most `seconds` of them;
// whether the sign-in came.
bool RunUntilSettled(engine::Engine& engine, engine::HeadlessBackend& backend, double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point begin = Clock::now();
    ScriptedQuickLogin player;
    std::optional<double> signedInAt;
    for (double elapsed = 0.0; elapsed < seconds; elapsed += Frame) {
        if (backend.Step(engine, 1, Frame) == 0) {
            break; // the program quit
        }
        // Step stands left of the && so that it is called on each frame, also after the sign-in;
        // only its first true sets the time.
        if (player.Step() && !signedInAt) {
            signedInAt = elapsed;
        }
        // With 30 seconds allowed, a sign-in at 10 ends the loop at about 13, while one at 28 is
        // cut off at 30 and still counts as signed in.
        if (signedInAt && elapsed - *signedInAt >= SettleSeconds) {
            break;
        }
        // The wake-up time is counted from begin, not from the last frame, so a slow frame is made
        // up by shorter waits after it and the delays do not add up.
        std::this_thread::sleep_until(
            begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(elapsed + Frame)));
    }
    return signedInAt.has_value();
}

} // namespace

int RunScreenshot(const std::filesystem::path& assets, const ScreenshotRequest& request, const GameSettings& game) {
    constexpr int Width = 1920;
    constexpr int Height = 1080;
    const auto faces = sdl::TextFaces::Load();
    if (!faces) {
        log::Debug("roziz: no font to draw text with");
        return 1;
    }
    engine::HeadlessBackend backend(Width, Height, faces->Metrics());
    // The game's clips by name and length, as the scenes ask for them; nothing is heard.
    ui::RecordingAudio silence(backend.clock());
    for (const sdl::NamedClip& clip : sdl::GenerateGameClips()) {
        silence.AddClip(clip.name, clip.clip.Seconds());
    }
    sdl::OffscreenRenderer renderer(Width, Height, *faces);
    GameClient client(backend, silence, nullptr, assets, game);
    for (const std::string& line :
         sdl::LoadSpriteArt(assets / "sprites", Width, renderer.Target(), client.engine().sprites())) {
        log::Debug(line);
    }
    const bool signedIn = RunUntilSettled(client.engine(), backend, request.seconds);
    if (!signedIn) {
        log::Debug("roziz: not signed in after " + std::to_string(request.seconds) + " s");
    }
    if (const auto error = sdl::TakeScreenshot(client.engine(), backend, renderer, 0.0, request.file)) {
        log::Debug("roziz: " + *error);
        return 1;
    }
    return signedIn ? 0 : 1;
}

} // namespace roziz
