/*
 * Opens an SDL window with its renderer, then carries events in and frames out. PollEvents passes
 * SDL's queue through translator_, and Present clears the drawable area, renders the draw list
 * into the view and shows it. Both depend on the geometry kept in translator_, which
 * UpdateGeometry refreshes at construction, on size changes and on full-screen switches.
 * PushPointer and StartTextInput go the other way, from view pixels to window points, with the
 * scale from PointsPerPixel.
 */
#include "platform/sdl/SdlWindow.hpp"

#include "platform/log/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <utility>

namespace platform::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, TextFaces& faces) {
    // Declared before the window and the renderer, so an early return below destroys those two
    // first and quits video last.
    auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    if (!video->Ready()) {
        log::Debug(std::string("sdl: no video: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    WindowPointer window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags));
    if (!window) {
        log::Debug(std::string("sdl: no window: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    bool accelerated = true;
    // -1 lets SDL choose the first driver that supports the flags. The software fallback below is
    // asked for without vsync, whatever the options say.
    RendererPointer renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!renderer) {
        log::Debug(std::string("sdl: no accelerated renderer, drawing in software: ") + SDL_GetError());
        accelerated = false;
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        log::Debug(std::string("sdl: no renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(
        new SdlWindow(std::move(video), std::move(window), std::move(renderer), accelerated, options, faces));
}

SdlWindow::SdlWindow(std::unique_ptr<SdlSubsystem> video, WindowPointer window, RendererPointer renderer,
                     bool accelerated, const WindowOptions& options, TextFaces& faces)
    : video_(std::move(video)),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      accelerated_(accelerated),
      aspect_(options.aspect),
      fullscreenKey_(options.fullscreenKey),
      target_(std::make_unique<SdlDrawTarget>(renderer_.get())),
      drawer_(std::make_unique<DrawListRenderer>(*target_, faces)) {
    // SDL starts with text input on; fields turn it on when they take the focus.
    SDL_StopTextInput();
    // Needs window_ and renderer_ in place; View and PointsPerPixel read real sizes from here on,
    // before any event has been polled.
    UpdateGeometry();
}

// Textures go before their renderer, the renderer before its window, the window before video.
SdlWindow::~SdlWindow() {
    drawer_.reset();
    target_.reset();
    renderer_.reset();
    // video_ is left to the member destruction that follows this body, which is what puts it last.
    window_.reset();
}

void SdlWindow::UpdateGeometry() {
    WindowGeometry geometry;
    SDL_GetWindowSize(window_.get(), &geometry.windowWidth, &geometry.windowHeight);
    // Without an output size, one pixel per point is assumed, which makes PointsPerPixel 1.
    if (SDL_GetRendererOutputSize(renderer_.get(), &geometry.drawableWidth, &geometry.drawableHeight) != 0) {
        geometry.drawableWidth = geometry.windowWidth;
        geometry.drawableHeight = geometry.windowHeight;
    }
    geometry.view = LetterboxView(geometry.drawableWidth, geometry.drawableHeight, aspect_);
    translator_.SetGeometry(geometry);
}

void SdlWindow::PollEvents(std::vector<engine::InputEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Done before Translate sees the same event, so the size it reports is that of the new
        // view.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            UpdateGeometry();
        }
        // The key press is not swallowed: it still goes to the translator below like any other
        // event.
        if (fullscreenKey_ && event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            SetFullscreen(!IsFullscreen());
        }
        if (auto translated = translator_.Translate(event)) {
            events.push_back(std::move(*translated));
        }
    }
}

RenderStats SdlWindow::Present(const engine::DrawList& list) {
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    const PixelRect view = View();
    const SDL_Rect viewport{view.x, view.y, view.width, view.height};
    // The viewport moves the origin to the view's corner and cuts off what lies outside, so the
    // list's coordinates need no offset and the bars stay black.
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    const RenderStats stats = drawer_->Render(list);
    if (!frameFile_.empty()) {
        WriteFrame();
    }
    SDL_RenderPresent(renderer_.get());
    frameTimes_.Tick(FrameTimeCounter::Clock::now());
    return stats;
}

// Below 1 on high-DPI screens: 1280 points over 2560 pixels gives 0.5. A drawable side of 0 gives
// 1 instead of a division by zero.
engine::Vec2 SdlWindow::PointsPerPixel() const {
    const WindowGeometry& geometry = translator_.Geometry();
    return {geometry.drawableWidth > 0
                ? static_cast<float>(geometry.windowWidth) / static_cast<float>(geometry.drawableWidth)
                : 1.0f,
            geometry.drawableHeight > 0
                ? static_cast<float>(geometry.windowHeight) / static_cast<float>(geometry.drawableHeight)
                : 1.0f};
}

// Read back before the present: afterwards the back buffer's content is undefined.
void SdlWindow::WriteFrame() {
    // Taking the path out ends the request whatever happens next, so one call to SaveNextFrame
    // yields one attempt, and FrameSavePending turns false even when it fails.
    const std::filesystem::path file = std::exchange(frameFile_, {});
    // With a null rectangle SDL reads the current viewport, which Present has set to the view;
    // resetting it brings the bars into the picture.
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                         surface->pitch) != 0) {
        frameSaveError_ = file.string() + ": " + SDL_GetError();
        return;
    }
    frameSaveError_ = IMG_SavePNG(surface.get(), file.c_str()) == 0
                          ? std::nullopt
                          : std::optional<std::string>(file.string() + ": " + IMG_GetError());
}

void SdlWindow::SaveNextFrame(std::filesystem::path file) {
    // A second request before the next Present replaces the first. The error reads nullopt while a
    // request is pending too, so it means success only once FrameSavePending is false.
    frameFile_ = std::move(file);
    frameSaveError_.reset();
}

void SdlWindow::PushPointer(Button button, engine::Vec2 viewPoint) {
    // View pixels back to window points, where SDL's mouse events are.
    const WindowGeometry& geometry = translator_.Geometry();
    const engine::Vec2 scale = PointsPerPixel();
    // The view's offset is added in pixels, before scaling: with view.x 160, scale 0.5 and
    // viewPoint.x 100, the event's x is (100 + 160) * 0.5 = 130 points.
    const auto x = static_cast<Sint32>(std::lround((viewPoint.x + static_cast<float>(geometry.view.x)) * scale.x));
    const auto y = static_cast<Sint32>(std::lround((viewPoint.y + static_cast<float>(geometry.view.y)) * scale.y));
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window_.get());
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = button == Button::Up ? 0 : SDL_BUTTON_LMASK;
    SDL_PushEvent(&event);
    if (button == Button::Move) {
        return;
    }
    // SDL_Event is a union, so it is zeroed again to keep the motion's fields from showing through
    // in the button event.
    event = SDL_Event{};
    event.type = button == Button::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(window_.get());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = button == Button::Down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Debug(std::string("sdl: full screen refused: ") + SDL_GetError());
    }
    // Measured at once rather than when the size event is polled, so View follows the switch as
    // soon as SDL reports the new size.
    UpdateGeometry();
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test holds for the
// desktop mode used here.
bool SdlWindow::IsFullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::StartTextInput(const engine::Rect& caretArea) {
    // View pixels back to window points, where SDL wants the IME's area.
    const WindowGeometry& geometry = translator_.Geometry();
    const engine::Vec2 scale = PointsPerPixel();
    const float sx = scale.x;
    const float sy = scale.y;
    // Only the corner is shifted by the view's offset; width and height are lengths and are just
    // scaled.
    SDL_Rect area{static_cast<int>(std::lround((caretArea.x + static_cast<float>(geometry.view.x)) * sx)),
                  static_cast<int>(std::lround((caretArea.y + static_cast<float>(geometry.view.y)) * sy)),
                  static_cast<int>(std::lround(caretArea.width * sx)),
                  static_cast<int>(std::lround(caretArea.height * sy))};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void SdlWindow::StopTextInput() { SDL_StopTextInput(); }

} // namespace platform::sdl
