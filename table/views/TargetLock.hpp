#pragma once

#include "platform/engine/Math.hpp"

#include <cstdint>

namespace table::views {

// The fish the table's targeted fire aims at. Set by a tap on a fish in locked-target mode or
// by the auto-shoot's pick; cleared by the fish's view when the fish dies or leaves the screen,
// and by the auto-shoot when it stops. Main thread only.
struct TargetLock {
    static constexpr std::int32_t None = -1;

    // The locked fish's world object id, or None.
    std::int32_t targetId = None;
    // Where to aim: the locked fish's view in scene world units, refreshed every frame.
    platform::engine::Vec2 mousePos;

    [[nodiscard]] bool locked() const { return targetId != None; }
    void Clear() { targetId = None; }
};

} // namespace table::views
