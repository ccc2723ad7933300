#pragma once

#include "platform/engine/Math.hpp"

namespace platform::engine {

// Makes the subtree of its object one unit of the draw order (a canvas over the world): the
// unit sorts by the object's sorting layer and order, draws its subtree in hierarchy order,
// and maps it to the screen through View() instead of the world view. Mixed into a Component
// subclass; a group inside a group is drawn as part of the outer one.
class DrawGroup {
public:
    virtual ~DrawGroup() = default;

    // From the world space of the subtree's transforms to screen pixels.
    [[nodiscard]] virtual Affine2 View() const = 0;
};

} // namespace platform::engine
