#include "platform/engine/HeadlessBackend.hpp"

#include "platform/engine/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform::engine {

void HeadlessBackend::PollEvents(std::vector<InputEvent>& events) {
    events.insert(events.end(), std::make_move_iterator(queued_.begin()), std::make_move_iterator(queued_.end()));
    queued_.clear();
}

void HeadlessBackend::Present(const DrawList& frame) {
    lastFrame_ = &frame;
    ++presented_;
}

void HeadlessBackend::SetScreenSize(int width, int height) {
    InputEvent resized;
    resized.kind = InputEvent::Kind::Resized;
    resized.position = {static_cast<float>(width), static_cast<float>(height)};
    Push(std::move(resized));
}

int HeadlessBackend::Step(Engine& engine, int frames, double frameSeconds) {
    int run = 0;
    for (; run < frames && engine.isRunning(); ++run) {
        clock_.Advance(frameSeconds);
        engine.RunFrame(frameSeconds);
    }
    return run;
}

int HeadlessBackend::Advance(Engine& engine, double seconds, double frameSeconds) {
    if (!(frameSeconds > 0.0) || !std::isfinite(seconds)) {
        return 0;
    }
    // The slack keeps 70 s at 1/60 s from rounding up to one frame more.
    const double frames = std::ceil(seconds / frameSeconds - 1e-6);
    return Step(engine, frames < 1.0 ? 1 : static_cast<int>(std::min(frames, 1e9)), frameSeconds);
}

} // namespace platform::engine
