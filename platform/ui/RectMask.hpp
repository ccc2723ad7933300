#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Drawable.hpp"
#include "platform/ui/Geometry.hpp"

namespace platform::ui {

// Clips its object's subtree to the object's rect (a scroll view's viewport): nothing outside
// it is drawn or hit. Under rotation the clip is the screen box around the rect. Put it before
// the graphics of its own object that it should clip (the scene loader does); children are
// always clipped. Main thread only.
class RectMask : public engine::Component, public engine::Drawable {
public:
    void Draw(engine::DrawContext& context) override;
    // Whether a point in the object's local space is inside the clip.
    [[nodiscard]] bool ContainsLocal(Vec2 local) const;
};

} // namespace platform::ui
