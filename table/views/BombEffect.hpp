#pragma once

#include "platform/engine/Math.hpp"
#include "platform/ui/Controller.hpp"

namespace table::views {

// The bomb's explosion: an animation the table shows when a bomb is used, whose end event (set
// in the scene) calls BombFinish. Main thread only.
class BombEffect final : public platform::ui::Controller {
public:
    // Where the effect object waits once it has played.
    static constexpr platform::engine::Vec2 RestAt{0, 468};

    // The explosion's sound, the object moved to RestAt, the bomb request, the object hidden.
    void BombFinish();
};

} // namespace table::views
