// The client in a real window (run under xvfb-run): it opens, draws a few frames, a button
// clicked through SDL's event queue does what the gallery wires it to, and closing the window
// ends the run.
#include "app/roziz/Client.hpp"
#include "platform/sdl/GameClips.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlAudioOutput.hpp"
#include "platform/sdl/SdlBackend.hpp"
#include "platform/sdl/SdlClipboard.hpp"
#include "platform/ui/Text.hpp"
#include "tests/app/ClientFixture.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

namespace roziz {
namespace {

using namespace platform;

void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

// A left-button event at a point of the window (X11 draws one pixel per point).
SDL_Event Mouse(Uint32 type, engine::Vec2 at) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<Sint32>(at.x);
        event.motion.y = static_cast<Sint32>(at.y);
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
    }
    return event;
}

TEST(WindowSmokeTest, TheGalleryRunsInAWindowAndAnswersAClick) {
    const auto folder = testing::TestFolder("window-smoke");
    auto backend = sdl::SdlBackend::Open(sdl::WindowOptions{}, testing::Faces());
    ASSERT_NE(backend, nullptr) << "no window: " << SDL_GetError();
    const auto audio = sdl::SdlAudio::Open();
    for (const sdl::NamedClip& clip : sdl::GenerateGameClips()) {
        audio->AddClip(clip.name, clip.clip);
    }
    sdl::SdlAudioOutput sound(*audio);
    sdl::SdlClipboard clipboard;
    {
        Client client(*backend, sound, &clipboard, testing::Assets, testing::TestConfig(folder));
        EXPECT_TRUE(backend->LoadArt(testing::Assets / "sprites", client.engine().sprites()).empty());
        const auto start = client.Start();
        for (int frame = 0; frame < 5; ++frame) {
            client.engine().Tick();
        }
        ASSERT_TRUE(start->IsDone() && !start->Failed()) << start->Error();

        const engine::Rect button = testing::ScreenBox(client, "Canvas/ColumnA/btnPrimary");
        const sdl::PixelRect view = backend->window().View();
        const engine::Vec2 centre{static_cast<float>(view.x) + button.x + button.width / 2,
                                  static_cast<float>(view.y) + button.y + button.height / 2};
        Push(Mouse(SDL_MOUSEMOTION, centre));
        Push(Mouse(SDL_MOUSEBUTTONDOWN, centre));
        Push(Mouse(SDL_MOUSEBUTTONUP, centre));
        for (int frame = 0; frame < 3; ++frame) {
            client.engine().Tick();
        }
        const auto* toast = client.engine().scenes().Find("Canvas/ColumnC/toast/Text")->Get<ui::Text>();
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->text(), "Đã bấm <b>Đăng nhập</b>");
        EXPECT_GT(backend->window().FrameTimes().LastMilliseconds(), 0.0f);

        SDL_Event quit{};
        quit.type = SDL_QUIT;
        Push(quit);
        client.engine().Run(); // returns once the quit is handled
        EXPECT_FALSE(client.engine().isRunning());
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace roziz
