#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/EventHandlers.hpp"

namespace RozIz::client {

// The sea's press area for manual fire (its hit area lies under the fish): holding it holds
// the table driver's fire (WorldLiteNet::isShoot), while a driver is live. Main thread only.
class BGClick final : public platform::engine::Component,
                      public platform::ui::PointerDownHandler,
                      public platform::ui::PointerUpHandler {
public:
    void OnPointerDown(const platform::ui::PointerEventData& data) override;
    void OnPointerUp(const platform::ui::PointerEventData& data) override;
};

} // namespace RozIz::client
