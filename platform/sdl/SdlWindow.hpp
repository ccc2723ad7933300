#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/engine/InputEvent.hpp"
#include "platform/sdl/DrawListRenderer.hpp"
#include "platform/sdl/FrameTimeCounter.hpp"
#include "platform/sdl/Letterbox.hpp"
#include "platform/sdl/SdlDrawTarget.hpp"
#include "platform/sdl/SdlEventTranslator.hpp"
#include "platform/sdl/SdlHandles.hpp"
#include "platform/sdl/SdlSubsystem.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::sdl {

struct WindowOptions {
    std::string title = "RozIz";
    // In points; high-DPI screens give the view more pixels than this.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // F11 switches between full screen and the window.
    bool fullscreenKey = true;
    bool vsync = true;
    AspectRange aspect;
};

// The game's window: resizable and high-DPI aware, with the accelerated renderer when there
// is one and SDL's software renderer otherwise. The game draws into the letterboxed view
// (LetterboxView); input events and draw lists are in the view's pixels. Main thread only.
class SdlWindow {
public:
    // nullptr (and a log line) when there is no display or SDL cannot make a window.
    [[nodiscard]] static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, TextFaces& faces);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Appends every event that arrived since the last call, in arrival order. F11 (pressed,
    // not held) also toggles full screen when the options ask for it.
    void PollEvents(std::vector<engine::InputEvent>& events);

    // The view in drawable pixels: its size is the draw list's target size.
    [[nodiscard]] PixelRect View() const { return translator_.Geometry().view; }
    // Paints the bars black, draws the list into the view and shows the frame.
    RenderStats Present(const engine::DrawList& list);
    [[nodiscard]] const FrameTimeCounter& FrameTimes() const { return frameTimes_; }

    // Full screen at the desktop's resolution, or back to the window.
    void SetFullscreen(bool fullscreen);
    [[nodiscard]] bool IsFullscreen() const;

    // Text input for a focused field; the IME shows its candidates near caretArea (view pixels).
    void StartTextInput(const engine::Rect& caretArea);
    void StopTextInput();

    // A scripted player's left button, as if the mouse did it: a move to the point (view
    // pixels) and, for Down or Up, the button there; the events queue behind the real ones.
    enum class Button { Move, Down, Up };
    void PushPointer(Button button, engine::Vec2 viewPoint);
    // The next presented frame (the whole drawable area) is also written to this PNG file; the
    // result of the latest request reads nullopt on success, else why nothing was written.
    void SaveNextFrame(std::filesystem::path file);
    [[nodiscard]] bool FrameSavePending() const { return !frameFile_.empty(); }
    [[nodiscard]] const std::optional<std::string>& FrameSaveError() const { return frameSaveError_; }

    // Where sprite pages and pictures are uploaded for this window.
    [[nodiscard]] DrawTarget& Target() { return *target_; }
    [[nodiscard]] bool Accelerated() const { return accelerated_; }

private:
    SdlWindow(std::unique_ptr<SdlSubsystem> video, WindowPointer window, RendererPointer renderer, bool accelerated,
              const WindowOptions& options, TextFaces& faces);
    void UpdateGeometry();
    void WriteFrame();
    // Window points per drawable pixel, along x and y.
    [[nodiscard]] engine::Vec2 PointsPerPixel() const;

    std::unique_ptr<SdlSubsystem> video_;
    WindowPointer window_;
    RendererPointer renderer_;
    bool accelerated_;
    AspectRange aspect_;
    bool fullscreenKey_;
    std::unique_ptr<SdlDrawTarget> target_;
    std::unique_ptr<DrawListRenderer> drawer_;
    SdlEventTranslator translator_;
    FrameTimeCounter frameTimes_;
    std::filesystem::path frameFile_;
    std::optional<std::string> frameSaveError_;
};

} // namespace platform::sdl
