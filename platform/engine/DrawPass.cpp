/*
 * Turns the scenes it is given into one sorted list of units, then draws them. A depth-first walk
 * numbers the active objects and records those that draw; it stops at an object with a draw group,
 * whose subtree is drawn later as a single unit. The units are then drawn through one shared
 * context, with a save before each and a restore after it. The list stays in place after the build
 * and is replaced by the next one.
 */
#include "platform/engine/DrawPass.hpp"

#include "platform/engine/DrawGroup.hpp"
#include "platform/engine/Drawable.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

#include <algorithm>
#include <tuple>

namespace platform::engine {

void DrawPass::Build(std::span<const Scene* const> scenes, const Target& target, const SpriteCatalog& sprites,
                     const FontMetrics& fonts, DrawList& out) {
    out.Clear();
    out.SetTargetSize(target.width, target.height);
    entries_.clear();
    counter_ = 0;
    for (const Scene* scene : scenes) {
        for (int i = 0; i < scene->rootCount(); ++i) {
            Collect(*scene->GetRoot(i));
        }
    }
    // Hierarchy numbers are unique within a build, so no two keys are equal and the unstable
    // std::sort still gives one fixed order. As (layer, order, hierarchy), (0, 0, 7) comes before
    // (0, 5, 1), and both come before (1, 0, 0).
    const auto key = [](const Unit& entry) { return std::tie(entry.layer, entry.order, entry.hierarchy); };
    const auto before = [&key](const Unit& p, const Unit& q) { return key(p) < key(q); };
    // Usually everything sits in one layer and order: no sort needed.
    if (!std::is_sorted(entries_.begin(), entries_.end(), before)) {
        std::sort(entries_.begin(), entries_.end(), before);
    }
    DrawContext context(out, sprites, fonts, clips_);
    context.Begin(target.width, target.height);
    for (const Unit& entry : entries_) {
        if (entry.group != nullptr) {
            DrawSubtree(*entry.object, entry.group->View(), context);
        } else {
            const auto saved = context.Save();
            DrawObject(*entry.object, target.worldView, context);
            context.Restore(saved);
        }
    }
}

void DrawPass::Collect(GameObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const std::uint32_t hierarchy = counter_++;
    // Objects below a group get no number and no unit, so their own sorting layer and order are
    // not read. DrawSubtree reaches them through the group's view.
    if (const DrawGroup* group = GroupOf(object)) {
        entries_.push_back({object.sortingLayer(), object.sortingOrder(), hierarchy, &object, group});
        return;
    }
    if (Draws(object)) {
        entries_.push_back({object.sortingLayer(), object.sortingOrder(), hierarchy, &object, nullptr});
    }
    // The parent has taken its number already, so at equal layer and order it is drawn beneath its
    // children.
    for (const auto& child : object.children_) {
        Collect(*child);
    }
}

const DrawGroup* DrawPass::GroupOf(const GameObject& object) {
    for (const auto& component : object.components_) {
        if (component->drawGroup_ != nullptr && component->isActiveAndEnabled()) {
            return component->drawGroup_;
        }
    }
    return nullptr;
}

bool DrawPass::Draws(const GameObject& object) {
    return std::any_of(object.components_.begin(), object.components_.end(), [](const auto& component) {
        return component->drawable_ != nullptr && component->isActiveAndEnabled();
    });
}

void DrawPass::DrawObject(GameObject& object, const Affine2& view, DrawContext& context) {
    context.toScreen_ = view * object.transform().WorldMatrix();
    for (const auto& component : object.components_) {
        if (component->drawable_ != nullptr && component->isActiveAndEnabled()) {
            component->drawable_->Draw(context);
        }
    }
}

void DrawPass::DrawSubtree(GameObject& object, const Affine2& view, DrawContext& context) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // The restore waits until the children are drawn, so context state that a drawable leaves
    // behind can reach its descendants but is rolled back before the next sibling.
    const auto saved = context.Save();
    DrawObject(object, view, context);
    for (const auto& child : object.children_) {
        DrawSubtree(*child, view, context);
    }
    context.Restore(saved);
}

} // namespace platform::engine
