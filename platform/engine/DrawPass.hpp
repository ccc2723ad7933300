#pragma once

#include "platform/engine/DrawContext.hpp"
#include "platform/engine/DrawList.hpp"
#include "platform/engine/FontMetrics.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/SpriteCatalog.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace platform::engine {

class DrawGroup;
class GameObject;
class Scene;

// Builds a frame's draw list from the loaded scenes. Active objects are numbered in hierarchy
// order (active scene, then the persistent one; depth first). Every object with a draw group
// becomes one entry for its subtree; every other object that draws is an entry of its own,
// mapped through the world view. Entries are drawn by sorting layer, then sorting order, then
// hierarchy number. Reuses its buffers: a steady frame allocates nothing. Main thread only.
class DrawPass {
public:
    struct Target {
        int width = 0;
        int height = 0;
        // From world space to screen pixels for objects outside every draw group.
        Affine2 worldView;
    };

    // One entry of the draw order: a draw group's subtree, or one object that draws.
    struct Unit {
        int layer = 0;
        int order = 0;
        std::uint32_t hierarchy = 0;
        GameObject* object = nullptr;
        // Null for an object outside every group.
        const DrawGroup* group = nullptr;
    };

    void Build(std::span<const Scene* const> scenes, const Target& target, const SpriteCatalog& sprites,
               const FontMetrics& fonts, DrawList& out);
    // The last frame's units, bottom first: what input dispatch walks top down. The objects
    // stay in memory until the next destroy step; one may have been destroyed since.
    [[nodiscard]] std::span<const Unit> units() const { return entries_; }

private:
    void Collect(GameObject& object);
    [[nodiscard]] static const DrawGroup* GroupOf(const GameObject& object);
    [[nodiscard]] static bool Draws(const GameObject& object);
    static void DrawObject(GameObject& object, const Affine2& view, DrawContext& context);
    static void DrawSubtree(GameObject& object, const Affine2& view, DrawContext& context);

    std::vector<Unit> entries_;
    std::vector<Rect> clips_;
    std::uint32_t counter_ = 0;
};

} // namespace platform::engine
