#pragma once

#include "platform/engine/Routine.hpp"

#include <memory>

namespace platform::engine {
class Component;
}

namespace table::views {

// Lets at most one bomb target pick run at a time. A bomb fish on screen with auto-shoot on
// asks for a pick in every frame until a pick marks the bomb shot as under way, which a pick
// does only a second after it starts; unguarded, some sixty picks would run at once, each
// re-arming a pick chain of its own. A pick ends (and frees the gate) when its routine ends,
// is stopped, or its host goes. Main thread only.
class BombPickGate {
public:
    // Unless a pick runs, makes one (makePick() returns the Routine; it is not called while
    // the gate is shut, so a shut gate makes nothing) and starts it on the host. True when a
    // pick now runs (false also for a host that cannot run routines, being inactive).
    template <class MakePick>
    bool TryStart(platform::engine::Component& host, MakePick&& makePick) {
        return running() == 0 && Start(host, makePick());
    }
    [[nodiscard]] int running() const { return *running_; }

private:
    bool Start(platform::engine::Component& host, platform::engine::Routine pick);
    static platform::engine::Routine Guarded(platform::engine::Routine pick, std::shared_ptr<int> running);

    // Shared with the running pick, which may outlive the gate at the end of a scene.
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
};

} // namespace table::views
