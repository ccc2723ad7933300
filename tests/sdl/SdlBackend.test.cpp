#include "platform/sdl/SdlBackend.hpp"

#include "platform/sdl/SdlClipboard.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/FrameHooks.hpp"
#include "tests/sdl/SharedFaces.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <unistd.h>

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;
using engine::InputEvent;

// Everything the engine passed on.
class Recorder : public engine::FrameHooks {
public:
    void OnInput(const InputEvent& event) override { events.push_back(event); }
    std::vector<InputEvent> events;
};

// A window of SDL's dummy video driver: no display, a 1024 x 768 desktop, SDL's software
// renderer.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        WindowOptions options;
        options.width = 1280;
        options.height = 720;
        backend_ = SdlBackend::Open(options, testing::SharedFaces());
        ASSERT_NE(backend_, nullptr) << SDL_GetError();
        folder_ = fs::temp_directory_path() / ("sdl-backend-test-" + std::to_string(::getpid()));
        engine::EngineConfig config;
        config.dataFolder = folder_;
        config.randomSeed = 1;
        engine_ = std::make_unique<engine::Engine>(*backend_, config);
        engine_->AddHooks(recorder_);
    }
    void TearDown() override {
        engine_.reset();
        backend_.reset();
        fs::remove_all(folder_);
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event Key(SDL_Keycode key, bool repeat) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }
    // Frames until the window's events have arrived.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            engine_->RunFrame(1.0 / 60.0);
        }
    }
    [[nodiscard]] int ScreenWidth() { return engine_->application().screenWidth(); }
    [[nodiscard]] int ScreenHeight() { return engine_->application().screenHeight(); }

    std::unique_ptr<SdlBackend> backend_;
    fs::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    Recorder recorder_;
};

// The engine's screen follows the letterboxed view through F11 and back, and pointers land in
// the view's pixels.
TEST_F(SdlBackendTest, F11TogglesFullScreenAndTheScreenIsAlwaysTheView) {
    EXPECT_EQ(ScreenWidth(), 1280);
    EXPECT_EQ(ScreenHeight(), 720);

    Push(Key(SDLK_F11, false));
    Push(Key(SDLK_F11, true)); // held: no second toggle
    Frames();
    EXPECT_TRUE(backend_->window().IsFullscreen());
    // 1024 x 768 letterboxed to 16:9: 1024 x 576 with bars of 96 above and below.
    EXPECT_EQ(backend_->window().View(), (PixelRect{0, 96, 1024, 576}));
    EXPECT_EQ(ScreenWidth(), 1024);
    EXPECT_EQ(ScreenHeight(), 576);
    EXPECT_EQ(engine_->drawList().TargetWidth(), 1024);
    EXPECT_EQ(engine_->drawList().TargetHeight(), 576);

    recorder_.events.clear();
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 512;
    press.button.y = 96 + 288;
    Push(press);
    Frames(1);
    ASSERT_FALSE(recorder_.events.empty());
    EXPECT_EQ(recorder_.events.front().kind, InputEvent::Kind::PointerDown);
    EXPECT_FLOAT_EQ(recorder_.events.front().position.x, 512);
    EXPECT_FLOAT_EQ(recorder_.events.front().position.y, 288);

    Push(Key(SDLK_F11, false));
    Frames();
    EXPECT_FALSE(backend_->window().IsFullscreen());
    // (The dummy driver keeps the desktop's size for the window it gives back.)
    EXPECT_EQ(ScreenWidth(), backend_->window().View().width);
    EXPECT_EQ(ScreenHeight(), backend_->window().View().height);
}

TEST_F(SdlBackendTest, TextInputRunsWhileAFieldAsksForIt) {
    EXPECT_FALSE(SDL_IsTextInputActive());
    engine_->backend().StartTextInput({100, 200, 300, 40});
    EXPECT_TRUE(SDL_IsTextInputActive());
    engine_->backend().StopTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlBackendTest, PicturesMadeAtRunTimeBecomeTexturesOfTheirOwn) {
    const std::vector<std::uint8_t> pixels(2 * 3 * 4, 200);
    const engine::TextureId first = backend_->CreateTexture(2, 3, pixels);
    const engine::TextureId second = backend_->CreateTexture(2, 3, pixels);
    EXPECT_EQ(first, SdlBackend::FirstPictureTexture);
    EXPECT_EQ(second, first + 1);
    EXPECT_TRUE(backend_->window().Target().HasTexture(second));
    // Pixels that disagree with the size, no size, a side too long: no texture.
    EXPECT_EQ(backend_->CreateTexture(3, 3, pixels), engine::NoTexture);
    EXPECT_EQ(backend_->CreateTexture(0, 0, {}), engine::NoTexture);
    const std::vector<std::uint8_t> strip(9000u * 4u, 1);
    EXPECT_EQ(backend_->CreateTexture(9000, 1, strip), engine::NoTexture);
}

// Another program's text comes as it is, up to a bound, and never cut inside a character.
TEST_F(SdlBackendTest, TheClipboardIsTheSystemsUpToABound) {
    SdlClipboard clipboard;
    clipboard.SetText("Bắn cá");
    EXPECT_EQ(clipboard.Text(), "Bắn cá");
    char* shared = SDL_GetClipboardText();
    EXPECT_STREQ(shared, "Bắn cá");
    SDL_free(shared);

    std::string huge = "a";
    while (huge.size() < SdlClipboard::MaxTextBytes + 10) {
        huge += "ắ"; // three bytes each: the bound falls inside one
    }
    SDL_SetClipboardText(huge.c_str());
    const std::string read = clipboard.Text();
    EXPECT_LE(read.size(), SdlClipboard::MaxTextBytes);
    EXPECT_GT(read.size(), SdlClipboard::MaxTextBytes - 3);
    EXPECT_EQ((read.size() - 1) % 3, 0u);
    EXPECT_EQ(read, huge.substr(0, read.size()));
}

// Canvas sprites at 1280 / 1920 of their size, world sprites (under fish/) at 1280 / 1280.
TEST_F(SdlBackendTest, ArtIsRasterizedForTheViewAndUploadedToTheWindow) {
    const auto errors = backend_->LoadArt(fs::path(ROZIZ_SDL_TEST_DATA_DIR) / "sprites", engine_->sprites());
    EXPECT_TRUE(errors.empty());
    const engine::Sprite* swatch = engine_->sprites().Find("swatch_red");
    const engine::Sprite* fish = engine_->sprites().Find("fish_test_0");
    ASSERT_TRUE(swatch != nullptr && fish != nullptr);
    EXPECT_TRUE(backend_->window().Target().HasTexture(swatch->texture));
    EXPECT_FLOAT_EQ(swatch->uv.width * 2048.0f, 27.0f); // 40 reference pixels
    EXPECT_FLOAT_EQ(fish->uv.width * 2048.0f, 120.0f);  // 120 world units
}

} // namespace
} // namespace platform::sdl
