/*
 * Lays children out one after another along the main axis and aligns each one separately across
 * it. ChildSizes gives a child's sizes under the control and expand flags, CalculateSizes totals
 * them for the parent group, and Arrange compares those totals with the group's actual rect to
 * place the children. Both passes must use the same ChildSizes, or the shares would not add up to
 * the room.
 */
#include "platform/ui/LinearLayoutGroup.hpp"

#include "platform/engine/GameObject.hpp"

#include <algorithm>

namespace platform::ui {

using layout::AxisSizes;

AxisSizes LinearLayoutGroup::ChildSizes(const engine::GameObject& child, int axis) const {
    AxisSizes sizes;
    if (Controls(axis)) {
        sizes = layout::SizesOf(child, axis);
    } else {
        const float own = layout::SizeAlong(child.transform().rect(), axis);
        sizes = {own, own, 0.0f};
    }
    if (Expands(axis)) {
        // A child that already asks for more than 1 keeps its larger share.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

AxisSizes LinearLayoutGroup::CalculateSizes(int axis) const {
    // Measuring a child may run CalculateSizes on a nested group, but that group fills its own
    // list, so this reference stays good.
    const auto& children = Children();
    AxisSizes total;
    const bool along = axis == mainAxis_;
    for (const engine::GameObject* child : children) {
        const AxisSizes sizes = ChildSizes(*child, axis);
        if (along) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    if (along && children.size() > 1) {
        const float gaps = spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    // Padding and gaps are lengths, so they go into min and preferred but not into flexible, which
    // is only a weight.
    total.min += PaddingAlong(axis);
    total.preferred += PaddingAlong(axis);
    return total;
}

void LinearLayoutGroup::Arrange(int axis) {
    const float size = layout::SizeAlong(transform().rect(), axis);
    const float inner = size - PaddingAlong(axis);
    // CalculateSizes refreshes the child list that the loops below walk.
    const AxisSizes total = CalculateSizes(axis);
    const auto& children = Children();
    if (axis != mainAxis_) {
        for (engine::GameObject* child : children) {
            const AxisSizes sizes = ChildSizes(*child, axis);
            // The clamp needs an upper bound no lower than min: SizesOf keeps preferred at or
            // above min, and the flexible case raises inner to min.
            const float wanted = Controls(axis)
                                     ? std::clamp(inner, sizes.min, sizes.flexible > 0.0f ? std::max(inner, sizes.min)
                                                                                         : sizes.preferred)
                                     : layout::SizeAlong(child->transform().rect(), axis);
            const float start = PaddingStart(axis) + (inner - wanted) * AlignmentAlong(axis);
            layout::PlaceChild(child->transform(), axis, start, wanted, Controls(axis));
        }
        return;
    }
    const float range = total.preferred - total.min;
    // Two children of min 20 and preferred 60 in a bare group of 80 give (80 - 40) / 80 = 0.5, so
    // each gets 40. Below the total min the factor stays 0 and the children overflow.
    const float lerp = range > 0.0f ? Clamp01((size - total.min) / range) : 1.0f;
    const float surplus = size - total.preferred;
    // With a surplus of 60 and controlled children of flexible 1 and 2, each unit is worth 20, so
    // they grow by 20 and 40.
    const float perFlexible = surplus > 0.0f && total.flexible > 0.0f ? surplus / total.flexible : 0.0f;
    float position = PaddingStart(axis);
    if (total.flexible <= 0.0f && surplus > 0.0f) {
        position += surplus * AlignmentAlong(axis);
    }
    for (engine::GameObject* child : children) {
        const AxisSizes sizes = ChildSizes(*child, axis);
        const float childSize = Lerp(sizes.min, sizes.preferred, lerp) + sizes.flexible * perFlexible;
        layout::PlaceChild(child->transform(), axis, position, childSize, Controls(axis));
        position += (Controls(axis) ? childSize : layout::SizeAlong(child->transform().rect(), axis)) + spacing;
    }
}

} // namespace platform::ui
