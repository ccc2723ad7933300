#pragma once

namespace platform::engine {

class DrawContext;

// A component that draws: mixed into a Component subclass (an image, a label, a sprite). The
// draw pass calls Draw once a frame while the component is enabled on an active object, in
// draw order; within a draw group an object draws before its children. Draw only emits: it
// must not change the tree.
class Drawable {
public:
    virtual ~Drawable() = default;

    virtual void Draw(DrawContext& context) = 0;
};

} // namespace platform::engine
