/*
 * Blocks shooting between press and release through a flag on the table's controller, looked up at
 * each event.
 */
#include "table/Btn.hpp"

#include "table/GamePlayController.hpp"
#include "table/SoundManager.hpp"

namespace RozIz::client {

void Btn::OnPointerDown(const platform::ui::PointerEventData&) {
    if (auto* sound = SoundManager::instance.Get()) {
        sound->Click();
    }
    // Independent of the sound lookup, so shots stop even when no sound manager is live.
    if (auto* table = GamePlayController::instance.Get()) {
        table->canShoot = false;
    }
}

void Btn::OnPointerUp(const platform::ui::PointerEventData&) {
    if (auto* table = GamePlayController::instance.Get()) {
        table->canShoot = true;
    }
}

} // namespace RozIz::client
