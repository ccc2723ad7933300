#pragma once

#include "platform/ui/Graphic.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/Geometry.hpp"

namespace platform::ui {


// The tints of a selectable's target graphic by state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

// The base of widgets the player presses (buttons, toggles, sliders, input fields, drop-downs):
// an interactable flag, the states normal, highlighted (pointer over it), pressed and disabled,
// shown as a tint of the target graphic (by default the graphic on its own object), and
// keyboard focus through the event system. It can be used only while it is interactable, every
// canvas group above it allows interaction, and it is active and enabled. Derived widgets and
// screens may extend the pointer handlers; call the base first. Main thread only.
class Selectable : public engine::Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
public:
    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    [[nodiscard]] bool IsInteractable() const;

    [[nodiscard]] Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    [[nodiscard]] const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    [[nodiscard]] bool isPressed() const { return pressed_; }
    [[nodiscard]] bool isHovered() const { return hovered_; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    // Takes the keyboard focus.
    void Select();
    // Shows the tint of the current state (also after a canvas group above changed).
    void RefreshTint();

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnCloned(const engine::CloneMap& copies) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    engine::Handle<Graphic> targetGraphic_;
    ColorBlock colors_;
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
};

} // namespace platform::ui
