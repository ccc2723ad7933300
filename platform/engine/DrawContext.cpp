/*
 * Keeps the pass's clip stack in step with the draw list's: a push goes to both, and Restore pops
 * both down to the saved depth.
 */
#include "platform/engine/DrawContext.hpp"

namespace platform::engine {

void DrawContext::PushClip(const Rect& screenRect) {
    const Rect clipped = clip().Intersection(screenRect);
    list_.PushClip(clipped);
    clips_.push_back(clipped);
}

void DrawContext::Begin(int width, int height) {
    clips_.clear();
    // This bottom entry gives clip() a rectangle before anything is pushed; the list gets no
    // command for it.
    clips_.push_back(Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
    alpha_ = 1.0f;
    toScreen_ = {};
}

void DrawContext::Restore(const Saved& saved) {
    while (clips_.size() > saved.clipDepth) {
        clips_.pop_back();
        list_.PopClip();
    }
    alpha_ = saved.alpha;
}

} // namespace platform::engine
