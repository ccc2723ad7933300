#include "platform/sdl/SdlWindow.hpp"

#include "platform/log/Log.hpp"

#include <SDL.h>

#include <cmath>

namespace platform::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, TextFaces& faces) {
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
    UpdateGeometry();
}

// Textures go before their renderer, the renderer before its window, the window before video.
SdlWindow::~SdlWindow() {
    drawer_.reset();
    target_.reset();
    renderer_.reset();
    window_.reset();
}

void SdlWindow::UpdateGeometry() {
    WindowGeometry geometry;
    SDL_GetWindowSize(window_.get(), &geometry.windowWidth, &geometry.windowHeight);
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
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            UpdateGeometry();
        }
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
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    const RenderStats stats = drawer_->Render(list);
    SDL_RenderPresent(renderer_.get());
    frameTimes_.Tick(FrameTimeCounter::Clock::now());
    return stats;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Debug(std::string("sdl: full screen refused: ") + SDL_GetError());
    }
    UpdateGeometry();
}

bool SdlWindow::IsFullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::StartTextInput(const engine::Rect& caretArea) {
    // View pixels back to window points, where SDL wants the IME's area.
    const WindowGeometry& geometry = translator_.Geometry();
    const float sx = geometry.drawableWidth > 0
                         ? static_cast<float>(geometry.windowWidth) / static_cast<float>(geometry.drawableWidth)
                         : 1.0f;
    const float sy = geometry.drawableHeight > 0
                         ? static_cast<float>(geometry.windowHeight) / static_cast<float>(geometry.drawableHeight)
                         : 1.0f;
    SDL_Rect area{static_cast<int>(std::lround((caretArea.x + static_cast<float>(geometry.view.x)) * sx)),
                  static_cast<int>(std::lround((caretArea.y + static_cast<float>(geometry.view.y)) * sy)),
                  static_cast<int>(std::lround(caretArea.width * sx)),
                  static_cast<int>(std::lround(caretArea.height * sy))};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void SdlWindow::StopTextInput() { SDL_StopTextInput(); }

} // namespace platform::sdl
