/*
 * Keeps the pressed, hovered and selected state of a control and tints its target graphic to
 * match. Pointer handlers and setters change a flag and then call RefreshTint, which picks the
 * colour from the current state. Selection belongs to the Ui's event system: Select asks it, and
 * OnSelect and OnDeselect record the answer.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Ui.hpp"

namespace platform::ui {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable && selected_) {
        // Clears the selection only while it is still this object, so another object's is left
        // alone.
        if (Ui* ui = Ui::Of(engine()); ui != nullptr && ui->events().selected() == &gameObject()) {
            ui->events().SetSelected(nullptr);
        }
    }
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic != nullptr ? engine::Handle<Graphic>(*graphic) : engine::Handle<Graphic>();
    RefreshTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    RefreshTint();
}

void Selectable::Select() {
    if (Ui* ui = Ui::Of(engine()); ui != nullptr && IsInteractable()) {
        ui->events().SetSelected(&gameObject());
    }
}

// The first match wins. A press dragged off the control shows the normal colour and turns pressed
// again when the pointer returns, as pressed_ stays set meanwhile.
void Selectable::RefreshTint() {
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr) {
        return;
    }
    if (!IsInteractable()) {
        graphic->SetTint(colors_.disabledColor);
    } else if (pressed_ && hovered_) {
        graphic->SetTint(colors_.pressedColor);
    } else if (hovered_) {
        graphic->SetTint(colors_.highlightedColor);
    } else {
        graphic->SetTint(colors_.normalColor);
    }
}

void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
    if (!IsInteractable()) {
        return;
    }
    pressed_ = true;
    Select();
    RefreshTint();
}

// Does not ask IsInteractable, so a control switched off during a press still drops the flag.
void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(const PointerEventData& /*data*/) {
    hovered_ = true;
    RefreshTint();
}

void Selectable::OnPointerExit(const PointerEventData& /*data*/) {
    hovered_ = false;
    RefreshTint();
}

void Selectable::OnSelect() { selected_ = true; }

void Selectable::OnDeselect() { selected_ = false; }

void Selectable::OnCloned(const engine::CloneMap& copies) { targetGraphic_ = copies.Remap(targetGraphic_); }

// A graphic that was already set wins over the object's own.
void Selectable::Awake() {
    if (!targetGraphic_) {
        if (Graphic* own = gameObject().Get<Graphic>()) {
            targetGraphic_ = engine::Handle<Graphic>(*own);
        }
    }
}

void Selectable::OnEnable() { RefreshTint(); }

// Drops the pointer state, so a control enabled again does not come back pressed or hovered.
void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    if (selected_) {
        if (Ui* ui = Ui::Of(engine()); ui != nullptr && ui->events().selected() == &gameObject()) {
            ui->events().SetSelected(nullptr);
        }
        // Handlers of a disabled object are not called, so OnDeselect did not run.
        selected_ = false;
    }
    RefreshTint();
}

} // namespace platform::ui
