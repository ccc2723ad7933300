#pragma once

#include "platform/ui/Geometry.hpp"

#include <vector>

namespace platform::engine {
class GameObject;
class Transform;
}

// What layout controllers share: the sizes an object asks for along an axis (0 x, 1 y) and the
// ways they set a child's rect.
namespace platform::ui::layout {

struct AxisSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// From the object's layout group, label and image (the largest of each), then its
// LayoutElement's overrides; preferred is at least min.
[[nodiscard]] AxisSizes SizesOf(const engine::GameObject& object, int axis);

// The active children a group arranges (rect transforms, not ignoring layout), in order.
void CollectChildren(const engine::GameObject& parent, std::vector<engine::GameObject*>& out);

// Anchors the child to its parent's left (x) or top (y) edge and places its near edge at
// position from that edge, with size when controlSize. Writes only what changed.
void PlaceChild(engine::Transform& child, int axis, float position, float size, bool controlSize);

// Makes the rect size long along axis under its current anchors.
void SetSizeWithCurrentAnchors(engine::Transform& rect, int axis, float size);

[[nodiscard]] inline float Along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
[[nodiscard]] inline float SizeAlong(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

} // namespace platform::ui::layout
