#pragma once

#include <vector>

namespace platform::engine {
class Engine;
class GameObject;
}

namespace platform::ui {

// The order the draw pass paints objects in, for hit tests: by the sorting layer and order of
// each object's unit (its outermost canvas, or itself outside canvases), then by place in the
// hierarchy (the active scene before the persistent one, depth first). Keeps scratch buffers.
// Main thread only.
class DrawOrder {
public:
    // True when a is painted before b (b lies on top). unitA/unitB: the units of a and b.
    [[nodiscard]] bool Before(engine::Engine& engine, const engine::GameObject& unitA,
                              const engine::GameObject& a, const engine::GameObject& unitB,
                              const engine::GameObject& b);

private:
    [[nodiscard]] bool HierarchyBefore(engine::Engine& engine, const engine::GameObject& a,
                                       const engine::GameObject& b);
    std::vector<const engine::GameObject*> chainA_;
    std::vector<const engine::GameObject*> chainB_;
};

} // namespace platform::ui
