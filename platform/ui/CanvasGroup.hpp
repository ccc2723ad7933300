#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Drawable.hpp"

namespace platform::engine {
class GameObject;
}

namespace platform::ui {

// Settings for a whole subtree: alpha fades everything drawn in it; with interactable off no
// selectable in it can be used; with blocksRaycasts off nothing in it is hit, so the pointer
// reaches what lies below. Groups nest: alphas multiply, and any group that says no wins.
// Put it before the graphics of its own object (the scene loader does); children always
// follow it. Main thread only.
class CanvasGroup : public engine::Component, public engine::Drawable {
public:
    [[nodiscard]] float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    [[nodiscard]] bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    void Draw(engine::DrawContext& context) override;

    // Whether every enabled group on the object and its ancestors allows interaction, or hits.
    [[nodiscard]] static bool AllowsInteraction(const engine::GameObject& object);
    [[nodiscard]] static bool AllowsHits(const engine::GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace platform::ui
