/*
 * Runs onClick for clicks while the button is interactable, and remaps its calls when cloned.
 */
#include "platform/ui/Button.hpp"

namespace platform::ui {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnCloned(const engine::CloneMap& copies) {
    Selectable::OnCloned(copies);
    onClick.Remap(copies);
}

} // namespace platform::ui
