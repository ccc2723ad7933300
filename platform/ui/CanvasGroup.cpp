/*
 * A group acts on its subtree in two ways. Its alpha is multiplied into the draw context when it
 * is drawn, while its two flags are looked up on demand by walking from an object to its root, so
 * no object stores a combined answer that could go stale.
 */
#include "platform/ui/CanvasGroup.hpp"

#include "platform/engine/DrawContext.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/Selectable.hpp"

#include <cmath>

namespace platform::ui {
namespace {

// Stops at the first group that refuses. Disabled and destroyed groups have no say, and without
// any group the answer is true.
template <class Allows>
bool EveryGroup(const engine::GameObject& object, Allows&& allows) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        for (const auto& component : at->components()) {
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
                group != nullptr && group->enabled() && !group->IsDestroyed() && !allows(*group)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// NaN and both infinities give 0, so positive infinity hides the subtree instead of clamping to 1.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isfinite(alpha) ? Clamp01(alpha) : 0.0f; }

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == interactable_) {
        return;
    }
    // Stored before the loop, so a selectable that asks this group while refreshing gets the new
    // value.
    interactable_ = interactable;
    // Selectables below show their disabled tint at once.
    for (Selectable* selectable : gameObject().GetAllInChildren<Selectable>(true)) {
        selectable->RefreshTint();
    }
}

void CanvasGroup::Draw(engine::DrawContext& context) { context.MultiplyAlpha(alpha_); }

bool CanvasGroup::AllowsInteraction(const engine::GameObject& object) {
    return EveryGroup(object, [](const CanvasGroup& group) { return group.interactable(); });
}

bool CanvasGroup::AllowsHits(const engine::GameObject& object) {
    return EveryGroup(object, [](const CanvasGroup& group) { return group.blocksRaycasts(); });
}

} // namespace platform::ui
