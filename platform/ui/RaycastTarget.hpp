#pragma once

#include "platform/ui/Geometry.hpp"

namespace platform::engine {
class Component;
}

namespace platform::ui {

// Something the pointer can hit: a graphic with its raycast flag on, or a world object's hit
// area. Mixed into a component, which adds itself to the Ui's raycast roster while it is
// active and enabled; the event system hit-tests the roster in draw order.
class RaycastTarget {
public:
    virtual ~RaycastTarget() = default;

    [[nodiscard]] virtual const engine::Component& hitComponent() const = 0;
    // Takes hits now (its flag on).
    [[nodiscard]] virtual bool acceptsHits() const = 0;
    // Whether a point in the object's local space is on it.
    [[nodiscard]] virtual bool ContainsLocal(Vec2 local) const = 0;
};

} // namespace platform::ui
