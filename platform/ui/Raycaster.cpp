/*
 * Picks the hit object in one pass over the raycast roster, keeping the best candidate so far.
 * Raycast first copies each canvas's view into a list; UnitOf reads that list to choose the view
 * that maps a target to the screen, and PassesMasksAndGroups uses the same view for the masks
 * above it. The list must therefore be filled before the loop starts.
 */
#include "platform/ui/Raycaster.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RaycastTarget.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/Ui.hpp"

namespace platform::ui {

engine::GameObject* Raycaster::Raycast(Ui& ui, Vec2 screen) {
    canvases_.clear();
    for (const Canvas* canvas : ui.canvases().members()) {
        canvases_.push_back({&canvas->gameObject(), canvas->View()});
    }
    engine::Engine& engine = ui.engine();
    const Affine2& worldView = engine.worldView();
    engine::GameObject* best = nullptr;
    const engine::GameObject* bestUnit = nullptr;
    for (const RaycastTarget* target : ui.raycastTargets().members()) {
        const engine::Component& component = target->hitComponent();
        if (!target->acceptsHits() || !component.isActiveAndEnabled()) {
            continue;
        }
        engine::GameObject& object = component.gameObject();
        const Unit unit = UnitOf(object, worldView);
        const Affine2 toScreen = unit.view * object.transform().WorldMatrix();
        // A collapsed object (a zero scale) covers no point.
        if (toScreen.Determinant() == 0.0f) {
            continue;
        }
        if (!target->ContainsLocal(toScreen.Inverse().Apply(screen))) {
            continue;
        }
        if (best != nullptr && !order_.Before(engine, *bestUnit, *best, *unit.object, object)) {
            continue;
        }
        // Comes last because it walks up all the parents. A target that fails leaves best as it
        // was, so a masked object does not hide what lies beneath it.
        if (!PassesMasksAndGroups(object, unit.view, screen)) {
            continue;
        }
        best = &object;
        bestUnit = unit.object;
    }
    return best;
}

Raycaster::Unit Raycaster::UnitOf(const engine::GameObject& object, const Affine2& worldView) const {
    Unit unit{&object, worldView};
    // The walk goes on to the root, so the outermost canvas wins: for an object in canvas B inside
    // canvas A, unit becomes B, then A. With no canvas above, it stays the object itself under the
    // world view.
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        for (const CanvasView& canvas : canvases_) {
            if (canvas.object == at) {
                unit = {at, canvas.view};
            }
        }
    }
    return unit;
}

bool Raycaster::PassesMasksAndGroups(const engine::GameObject& object, const Affine2& view, Vec2 screen) {
    if (!CanvasGroup::AllowsHits(object)) {
        return false;
    }
    // Starts at the object itself, so a mask on it counts too.
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        const RectMask* mask = at->Get<RectMask>();
        if (mask != nullptr && mask->isActiveAndEnabled()) {
            const Affine2 toScreen = view * at->transform().WorldMatrix();
            if (toScreen.Determinant() == 0.0f || !mask->ContainsLocal(toScreen.Inverse().Apply(screen))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace platform::ui
