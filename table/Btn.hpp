#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/EventHandlers.hpp"

namespace RozIz::client {

// On a table button: its press plays the table's click and stops the shots (so pressing a
// button over the sea fires nothing) until it is released, while the table's controller is
// live. Main thread only.
class Btn final : public platform::engine::Component,
                  public platform::ui::PointerDownHandler,
                  public platform::ui::PointerUpHandler {
public:
    void OnPointerDown(const platform::ui::PointerEventData& data) override;
    void OnPointerUp(const platform::ui::PointerEventData& data) override;
};

} // namespace RozIz::client
