/*
 * Works out how much room an object asks for along one axis, and writes sizes and positions back
 * to transforms. SizesOf merges what the object's enabled components report; a nested group
 * answers by measuring its own children, so one query can walk down a whole tree of groups.
 * CollectChildren decides which children take part, and PlaceChild then sets them one axis at a
 * time.
 */
#include "platform/ui/LayoutSizes.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace platform::ui::layout {
namespace {

void TakeLarger(AxisSizes& into, const AxisSizes& from) {
    into.min = std::max(into.min, from.min);
    into.preferred = std::max(into.preferred, from.preferred);
    into.flexible = std::max(into.flexible, from.flexible);
}

const LayoutElement* ElementOf(const engine::GameObject& object) {
    const LayoutElement* element = object.Get<LayoutElement>();
    return element != nullptr && element->enabled() ? element : nullptr;
}

} // namespace

AxisSizes SizesOf(const engine::GameObject& object, int axis) {
    AxisSizes sizes;
    for (const auto& component : object.components()) {
        if (!component->enabled() || component->IsDestroyed()) {
            continue;
        }
        if (const auto* group = dynamic_cast<const LayoutGroup*>(component.get())) {
            TakeLarger(sizes, group->CalculateSizes(axis));
        } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
            TakeLarger(sizes, {0.0f, axis == 0 ? text->preferredWidth() : text->preferredHeight(), 0.0f});
        } else if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            // Labels and images report a min of 0, so a group short of room may shrink them to
            // nothing unless a LayoutElement sets a min.
            TakeLarger(sizes, {0.0f, Along(image->nativeSize(), axis), 0.0f});
        }
    }
    if (const LayoutElement* element = ElementOf(object)) {
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        sizes.min = min >= 0.0f ? min : sizes.min;
        sizes.preferred = preferred >= 0.0f ? preferred : sizes.preferred;
        sizes.flexible = flexible >= 0.0f ? flexible : sizes.flexible;
    }
    // A min override can exceed the preferred size: minWidth 50 on a label 30 wide gives preferred
    // 50. LinearLayoutGroup's clamp needs this order.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void CollectChildren(const engine::GameObject& parent, std::vector<engine::GameObject*>& out) {
    out.clear();
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::GameObject* child = parent.GetChild(i);
        if (!child->activeSelf() || !child->transform().isRect()) {
            continue;
        }
        if (const LayoutElement* element = ElementOf(*child); element != nullptr && element->ignoreLayout) {
            continue;
        }
        out.push_back(child);
    }
}

void PlaceChild(engine::Transform& child, int axis, float position, float size, bool controlSize) {
    Vec2 anchorMin = child.anchorMin();
    Vec2 anchorMax = child.anchorMax();
    Vec2 sizeDelta = child.sizeDelta();
    Vec2 anchored = child.anchoredPosition();
    const Vec2 pivot = child.pivot();
    if (!controlSize) {
        // The size passed in is ignored here. The current length is read before the anchors are
        // joined below, so a stretched child keeps the length it had.
        size = SizeAlong(child.rect(), axis);
    }
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = size;
        // The anchored position locates the pivot, not the near edge: position 10, size 40 and
        // pivot 0.5 give 30.
        anchored.x = position + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = size;
        // Position counts down from the top while y points up, hence the minus: position 10, size
        // 40 and pivot 0.5 give -30.
        anchored.y = -(position + size * (1.0f - pivot.y));
    }
    if (anchorMin != child.anchorMin() || anchorMax != child.anchorMax()) {
        child.SetAnchors(anchorMin, anchorMax);
    }
    if (sizeDelta != child.sizeDelta()) {
        child.SetSizeDelta(sizeDelta);
    }
    if (anchored != child.anchoredPosition()) {
        child.SetAnchoredPosition(anchored);
    }
}

void SetSizeWithCurrentAnchors(engine::Transform& rect, int axis, float size) {
    // For a rect 100 long with sizeDelta -20 the anchors supply 120, so asking for 90 stores -30.
    Vec2 sizeDelta = rect.sizeDelta();
    // The part of the size the anchors take from the parent.
    const float anchored = SizeAlong(rect.rect(), axis) - Along(sizeDelta, axis);
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size - anchored;
    if (sizeDelta != rect.sizeDelta()) {
        rect.SetSizeDelta(sizeDelta);
    }
}

} // namespace platform::ui::layout
