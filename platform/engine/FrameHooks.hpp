#pragma once

#include "platform/engine/InputEvent.hpp"

namespace platform::engine {

// The places in the frame loop where an upper layer plugs in (the UI's input dispatcher and
// layout). Registered with Engine::AddHooks, not owned; called on the main thread.
class FrameHooks {
public:
    virtual ~FrameHooks() = default;

    // First thing in the frame, each raw event in arrival order, after the engine has applied
    // the ones it handles itself (resize, quit, focus).
    virtual void OnInput(const InputEvent& /*event*/) {}
    // After the destroy queue and scene loads, before the draw list is built.
    virtual void OnLayout() {}
};

} // namespace platform::engine
