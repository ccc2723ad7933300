#pragma once

#include "world/Vector.hpp"

#include <cstdint>

namespace RozIz::Libs {

// The base of fish and bullets: an id, a position and a velocity. Pos and V live as long as
// the object and are only ever changed in place, so views and shapes may keep references
// to them. Objects have identity: not copyable. Owned as their derived type, never deleted
// through this base.
class MovingObject {
public:
    // Unique within one world: 1000 + creation number for a bullet, the server's number
    // for a fish.
    std::int32_t ID = 0;
    // World units.
    Vector Pos;
    // World units per second.
    Vector V;

    MovingObject() = default;
    MovingObject(const MovingObject&) = delete;
    MovingObject& operator=(const MovingObject&) = delete;

    // Pos += V * delta seconds, per component in float. Leaves any collision shape alone.
    void Move(float delta);

protected:
    ~MovingObject() = default;
};

} // namespace RozIz::Libs
