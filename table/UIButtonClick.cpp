/*
 * Clears the table's canShoot on press and sets it on release; WorldLiteNet::Update tests that
 * flag before manual and targeted shots alike. The click sound is looked up separately, so it
 * needs no live table.
 */
#include "table/UIButtonClick.hpp"

#include "shell/popups/UIController.hpp"
#include "table/GamePlayController.hpp"

namespace RozIz::client {

void UIButtonClick::OnPointerDown(const platform::ui::PointerEventData&) {
    if (auto* table = GamePlayController::instance.Get()) {
        table->canShoot = false;
    }
    if (auto* popups = shell::popups::UIController::instance.Get()) {
        popups->BtnClick();
    }
}

void UIButtonClick::OnPointerUp(const platform::ui::PointerEventData&) {
    if (auto* table = GamePlayController::instance.Get()) {
        table->canShoot = true;
    }
}

} // namespace RozIz::client
