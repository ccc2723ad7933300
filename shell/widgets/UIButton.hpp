#pragma once

#include "platform/ui/Button.hpp"

#include <functional>

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::widgets {

// The toolkit's button that also tells whether it is held: onPressed(true) when the pointer
// goes down on it and when it comes back over it while held, onPressed(false) when it leaves
// it while held and when the pointer goes up; pointerDown says whether it is held. Each
// report comes before the button's own handling. Main thread only.
class UIButton final : public platform::ui::Button {
public:
    UIButton() = default;
    // A copy (Instantiate) is not held.
    UIButton(const UIButton& other) : Button(other), onPressed(other.onPressed) {}
    UIButton& operator=(const UIButton&) = delete;

    // The scene-file type "UIButton": the fields and events of "Button".
    static void Register(platform::ui::ComponentRegistry& registry);

    // Empty: no reports.
    std::function<void(bool)> onPressed;
    bool pointerDown = false;

    void OnPointerDown(const platform::ui::PointerEventData& data) override;
    void OnPointerUp(const platform::ui::PointerEventData& data) override;
    void OnPointerEnter(const platform::ui::PointerEventData& data) override;
    void OnPointerExit(const platform::ui::PointerEventData& data) override;

private:
    void Report(bool pressed) const;
};

} // namespace shell::widgets
