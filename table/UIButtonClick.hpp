#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/EventHandlers.hpp"

namespace RozIz::client {

// On a shell button shown over the table (a popup's): its press stops the shots until it is
// released, while the table's controller is live, and plays the shell's click (the popup
// owner's, when there is one). Main thread only.
class UIButtonClick final : public platform::engine::Component,
                            public platform::ui::PointerDownHandler,
                            public platform::ui::PointerUpHandler {
public:
    void OnPointerDown(const platform::ui::PointerEventData& data) override;
    void OnPointerUp(const platform::ui::PointerEventData& data) override;
};

} // namespace RozIz::client
