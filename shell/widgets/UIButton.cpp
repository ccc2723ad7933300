/*
 * Adds held-state reports to the toolkit's button by wrapping its four pointer handlers. Down,
 * exit, enter, up reports true, false, true, false; down, exit, up reports true, false, false, so
 * a listener must accept a repeated false.
 */
#include "shell/widgets/UIButton.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/SelectableFields.hpp"

namespace shell::widgets {

void UIButton::Register(platform::ui::ComponentRegistry& registry) {
    auto type = registry.Register<UIButton>("UIButton");
    platform::ui::ButtonFields(type);
}

void UIButton::Report(bool pressed) const {
    // Calling an empty std::function would throw.
    if (onPressed) {
        onPressed(pressed);
    }
}

void UIButton::OnPointerDown(const platform::ui::PointerEventData& data) {
    // The report precedes the flag change, so a listener that reads pointerDown here still sees
    // its value from before the press.
    Report(true);
    pointerDown = true;
    Button::OnPointerDown(data);
}

void UIButton::OnPointerUp(const platform::ui::PointerEventData& data) {
    Report(false);
    pointerDown = false;
    Button::OnPointerUp(data);
}

void UIButton::OnPointerEnter(const platform::ui::PointerEventData& data) {
    // Without this test, merely hovering would be reported as a press.
    if (pointerDown) {
        Report(true);
    }
    Button::OnPointerEnter(data);
}

void UIButton::OnPointerExit(const platform::ui::PointerEventData& data) {
    if (pointerDown) {
        Report(false);
    }
    Button::OnPointerExit(data);
}

} // namespace shell::widgets
