#pragma once

#include "platform/engine/Backend.hpp"
#include "platform/engine/FontMetrics.hpp"
#include "platform/engine/ManualClock.hpp"

#include <optional>
#include <vector>

namespace platform::engine {

class Engine;

// The backend of tests and of runs without a window: input is what the test pushes, time is a
// ManualClock moved by each stepped frame, text metrics are the deterministic headless ones
// (or a real font's, for runs whose frames are drawn: screenshots), and a presented frame is
// kept for the test to look at. Main thread only.
class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(int width = 1920, int height = 1080) : width_(width), height_(height) {}
    // fonts must outlive the backend.
    HeadlessBackend(int width, int height, const FontMetrics& fonts) : width_(width), height_(height), fonts_(&fonts) {}
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    void PollEvents(std::vector<InputEvent>& events) override;
    void Present(const DrawList& frame) override;
    [[nodiscard]] Clock& clock() override { return clock_; }
    [[nodiscard]] const FontMetrics& fonts() const override { return *fonts_; }
    [[nodiscard]] int initialWidth() const override { return width_; }
    [[nodiscard]] int initialHeight() const override { return height_; }
    void StartTextInput(const Rect& caretArea) override { textInput_ = caretArea; }
    void StopTextInput() override { textInput_.reset(); }

    // Delivered at the start of the next frame, in order.
    void Push(InputEvent event) { queued_.push_back(std::move(event)); }
    // A resize event for the next frame.
    void SetScreenSize(int width, int height);

    // Runs frames of frameSeconds each (the clock moves first); stops early once the engine
    // has shut down. Returns the frames run.
    int Step(Engine& engine, int frames, double frameSeconds);
    // Runs frames of frameSeconds until seconds of time have passed (at least one frame).
    int Advance(Engine& engine, double seconds, double frameSeconds = 1.0 / 60.0);

    [[nodiscard]] ManualClock& manualClock() { return clock_; }
    // The last presented frame; it lives in the engine until its next frame. Null before any.
    [[nodiscard]] const DrawList* lastFrame() const { return lastFrame_; }
    [[nodiscard]] int presentedFrames() const { return presented_; }
    // The caret area text input was started for; nullopt while it is off.
    [[nodiscard]] const std::optional<Rect>& textInput() const { return textInput_; }

private:
    int width_;
    int height_;
    ManualClock clock_;
    HeadlessFontMetrics headlessFonts_;
    const FontMetrics* fonts_ = &headlessFonts_;
    std::vector<InputEvent> queued_;
    const DrawList* lastFrame_ = nullptr;
    int presented_ = 0;
    std::optional<Rect> textInput_;
};

} // namespace platform::engine
