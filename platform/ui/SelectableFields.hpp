#pragma once

#include "platform/ui/Button.hpp"
#include "platform/ui/ComponentType.hpp"
#include "platform/ui/Selectable.hpp"

namespace platform::ui {

// The scene-file fields every pressable shares: "interactable", "targetGraphic", the four
// tints and the operation "SetInteractable". For widgets derived from Selectable, built in or
// not, so a derived button reads like the toolkit's own.
template <class T>
void SelectableFields(ComponentType<T>& type) {
    const auto tint = [](Color ColorBlock::*which) {
        return [which](T& selectable, FieldReader& reader) {
            ColorBlock colors = selectable.colors();
            if (!reader.Read(colors.*which)) {
                return false;
            }
            selectable.SetColors(colors);
            return true;
        };
    };
    type.Field("interactable", &Selectable::SetInteractable)
        .Ref("targetGraphic", &Selectable::SetTargetGraphic)
        .Custom("normalColor", tint(&ColorBlock::normalColor))
        .Custom("highlightedColor", tint(&ColorBlock::highlightedColor))
        .Custom("pressedColor", tint(&ColorBlock::pressedColor))
        .Custom("disabledColor", tint(&ColorBlock::disabledColor))
        .Method("SetInteractable", &Selectable::SetInteractable);
}

// A button's: the selectable fields and the event "onClick".
template <class T>
void ButtonFields(ComponentType<T>& type) {
    static_assert(std::is_base_of_v<Button, T>);
    SelectableFields(type);
    type.Event("onClick", &Button::onClick);
}

} // namespace platform::ui
