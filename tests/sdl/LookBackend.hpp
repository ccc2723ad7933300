#pragma once

#include "platform/engine/Backend.hpp"
#include "platform/engine/ManualClock.hpp"
#include "tests/sdl/SharedFaces.hpp"

#include <vector>

namespace platform::sdl::testing {

// A backend for pictures of screens without a window: a clock the test moves and the real
// text face's metrics, at the window size given.
class LookBackend final : public engine::Backend {
public:
    LookBackend(int width, int height) : width_(width), height_(height) {}

    void PollEvents(std::vector<engine::InputEvent>& /*events*/) override {}
    void Present(const engine::DrawList& /*frame*/) override {}
    [[nodiscard]] engine::Clock& clock() override { return clock_; }
    [[nodiscard]] const engine::FontMetrics& fonts() const override { return SharedFaces().Metrics(); }
    [[nodiscard]] int initialWidth() const override { return width_; }
    [[nodiscard]] int initialHeight() const override { return height_; }

    engine::ManualClock clock_;

private:
    int width_;
    int height_;
};

} // namespace platform::sdl::testing
