#pragma once

#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace platform::ui {

// A pressable: onClick runs when a press on it is released over it without a drag, while it
// is interactable. "Enabled" buttons of the screens mean interactable. Main thread only.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
    void OnCloned(const engine::CloneMap& copies) override;
};

} // namespace platform::ui
