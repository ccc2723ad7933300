#pragma once

#include "platform/ui/DrawOrder.hpp"
#include "platform/ui/Geometry.hpp"

#include <vector>

namespace platform::engine {
class GameObject;
}

namespace platform::ui {

class Canvas;
class Ui;

// Finds what the pointer is over: of every raycast target (graphics with the flag on, hit
// areas) that contains the point through the inverse of its object's map to the screen
// (rotated and mirrored parents included), inside every rect mask above it and under no canvas
// group that lets hits through, the one painted last. Keeps its buffers. Main thread only.
class Raycaster {
public:
    // Null over nothing.
    [[nodiscard]] engine::GameObject* Raycast(Ui& ui, Vec2 screen);

private:
    struct CanvasView {
        const engine::GameObject* object = nullptr;
        Affine2 view;
    };
    struct Unit {
        const engine::GameObject* object = nullptr;
        Affine2 view;
    };

    [[nodiscard]] Unit UnitOf(const engine::GameObject& object, const Affine2& worldView) const;
    [[nodiscard]] static bool PassesMasksAndGroups(const engine::GameObject& object, const Affine2& view, Vec2 screen);

    std::vector<CanvasView> canvases_;
    DrawOrder order_;
};

} // namespace platform::ui
