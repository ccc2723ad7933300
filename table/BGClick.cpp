/*
 * Turns press and release into the table driver's fire flag, looking the driver up at each event
 * and ignoring the event when there is none.
 */
#include "table/BGClick.hpp"

#include "table/WorldLiteNet.hpp"

namespace RozIz::client {

void BGClick::OnPointerDown(const platform::ui::PointerEventData&) {
    if (auto* net = WorldLiteNet::instance.Get()) {
        net->isShoot = true;
    }
}

void BGClick::OnPointerUp(const platform::ui::PointerEventData&) {
    if (auto* net = WorldLiteNet::instance.Get()) {
        net->isShoot = false;
    }
}

} // namespace RozIz::client
