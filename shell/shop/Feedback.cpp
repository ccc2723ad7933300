/*
 * Passes the shop's messages, confirmations and loading panel on to the live UIController, and
 * finds the game-server client through GM. Both instances are looked up afresh on each call and
 * never kept, so a call may come before they exist or after they are gone; a message is then
 * dropped, not queued.
 */
#include "shell/shop/Feedback.hpp"

#include "shell/core/GM.hpp"
#include "shell/popups/UIController.hpp"

namespace shell::shop {
namespace {

using shell::popups::UIController;

} // namespace

void Feedback::Alert(const std::string& text) {
    if (UIController* popups = UIController::instance.Get()) {
        popups->Alert(text, true);
    }
}

void Feedback::Toast(const std::string& text) {
    if (UIController* popups = UIController::instance.Get()) {
        popups->ShowToast(text, ToastSeconds);
    }
}

void Feedback::Confirm(std::string_view type, const std::string& message) {
    if (UIController* popups = UIController::instance.Get()) {
        popups->ShowConfirm(type, message);
    }
}

void Feedback::HideConfirm() {
    if (UIController* popups = UIController::instance.Get()) {
        popups->HideConfirm();
    }
}

void Feedback::ShowLoading() {
    if (UIController* popups = UIController::instance.Get()) {
        popups->ShowLoading();
    }
}

void Feedback::HideLoading() {
    if (UIController* popups = UIController::instance.Get()) {
        popups->HideLoading();
    }
}

RozIz::Libs::RozIzClient* Feedback::Server() {
    const RozIz::client::GM* manager = RozIz::client::GM::instance.Get();
    // Null comes back both without a manager and with a manager that has no client yet, so one
    // test by the caller covers both.
    return manager != nullptr ? manager->rozizClient() : nullptr;
}

} // namespace shell::shop
