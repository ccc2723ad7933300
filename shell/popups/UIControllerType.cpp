// UIController as scene files see it: settings, parts by path, operations for buttons.
#include "shell/popups/UIController.hpp"

#include "platform/ui/Button.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/FieldReader.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/widgets/LoadingIcon.hpp"

namespace shell::popups {

// Binds the controller to its prefab by strings: settings to read, child objects to find by path
// and operations that buttons may call by name. The parts fill the private handles that OnAwake,
// the alerts, the confirm dialog and the settings popup later use, and being a member lets this
// method reach them. Scene files refer to the strings, not to the C++ names, so a member can be
// renamed freely while a changed string needs the same change in the prefab. Alert, ShowConfirm
// and ShowToast are not listed, so they are reached from code and not by a button's method name.
void UIController::Register(platform::ui::ComponentRegistry& registry) {
    // Paths start at the controller's own object, and each slash goes one child deeper:
    // "alertPanel/window/alertText" is the text in the alert's window. That middle step is the
    // child that animates, so content placed outside it would not move with the window. The click
    // sound uses a custom reader because it is read as a clip, not as plain text like the fan
    // page. A new confirm button needs three things kept in step: a part here, an entry in
    // ButtonSets so that it gets hidden, and a branch in ShowConfirm that shows it.
    registry.Register<UIController>("UIController")
        .Field("fanpage", &UIController::fanpage)
        .Custom("btnClick", [](UIController& popups,
                               platform::ui::FieldReader& reader) { return reader.ReadClip(popups.btnClick); })
        .Part("alertPanel", &UIController::alertPanel)
        .Part("alertPanel/window/alertText", &UIController::alertText)
        .Part("alertPanel/window/btnCloseAlert", &UIController::btnCloseAlert)
        .Part("alertPanelLink", &UIController::alertPanelLink)
        .Part("alertPanelLink/window/alertLinkText", &UIController::alertLinkText)
        .Part("confirmPanel", &UIController::confirmPanel)
        .Part("confirmPanel/window/confirmText", &UIController::confirmText)
        .Part("confirmPanel/window/countDownAFKText", &UIController::countDownAFKText)
        .Part("confirmPanel/window/buttons/btnQuitGame", &UIController::btnQuitGame)
        .Part("confirmPanel/window/buttons/btnRechargeWhenOutMoney", &UIController::btnRechargeWhenOutMoney)
        .Part("confirmPanel/window/buttons/btnError", &UIController::btnError)
        .Part("confirmPanel/window/buttons/btnContinue", &UIController::btnContinue)
        .Part("confirmPanel/window/buttons/btnLobby", &UIController::btnLobby)
        .Part("confirmPanel/window/buttons/btnDeleteAnnounce", &UIController::btnDeleteAnnounce)
        .Part("confirmPanel/window/buttons/btnConfirmExchange", &UIController::btnConfirmExchange)
        .Part("confirmPanel/window/buttons/btnAcceptInvite", &UIController::btnAcceptInvite)
        .Part("confirmPanel/window/buttons/btnForceQuitPC", &UIController::btnForceQuitPC)
        .Part("settingPanel", &UIController::settingPanel)
        .Part("settingPanel/window/toggleMusic", &UIController::toggleMusic)
        .Part("settingPanel/window/toggleSound", &UIController::toggleSound)
        .Part("settingPanel/window/toggleInvite", &UIController::toggleInvite)
        .Part("outOfMoneyPanel", &UIController::outOfMoneyPanel)
        .Part("outOfMoneyPanel/window/outOfMoneyText", &UIController::outOfMoneyText)
        .Part("progressPanel", &UIController::progressPanel)
        .Part("progressPanel/sliderProgress", &UIController::sliderProgress)
        .Part("loadingIcon", &UIController::loadingIcon)
        .Part("loadingIcon/icon", &UIController::loadingSpinner)
        .Part("toastPanel", &UIController::toastPanel)
        .Part("toastPanel/toastText", &UIController::toastText)
        .Method("ShowPopup", &UIController::ShowPopup)
        .Method("HidePopup", &UIController::HidePopup)
        .Method("GoToLink", &UIController::GoToLink)
        .Method("HideAlertWithLink", &UIController::HideAlertWithLink)
        .Method("HideAlert", &UIController::HideAlert)
        .Method("HideConfirm", &UIController::HideConfirm)
        .Method("QuitGame", &UIController::QuitGame)
        .Method("RechargeWhenOutMoney", &UIController::RechargeWhenOutMoney)
        .Method("DisconnectIdle", &UIController::DisconnectIdle)
        .Method("BackToLobby", &UIController::BackToLobby)
        .Method("DelAnnounce", &UIController::DelAnnounce)
        .Method("ConfirmExchange", &UIController::ConfirmExchange)
        .Method("AcceptInvite", &UIController::AcceptInvite)
        .Method("ForceQuitPC", &UIController::ForceQuitPC)
        .Method("Stay", &UIController::Stay)
        .Method("QuitAfk", &UIController::QuitAfk)
        .Method("ShowLoading", &UIController::ShowLoading)
        .Method("HideLoading", &UIController::HideLoading)
        .Method("ShowProgress", &UIController::ShowProgress)
        .Method("HideProgress", &UIController::HideProgress)
        .Method("ShowSetting", &UIController::ShowSetting)
        .Method("ChangeMusic", &UIController::ChangeMusic)
        .Method("ChangeSound", &UIController::ChangeSound)
        .Method("ChangeInvite", &UIController::ChangeInvite)
        .Method("ShowOutOfMoney", &UIController::ShowOutOfMoney)
        .Method("ShowAuthen", &UIController::ShowAuthen)
        .Method("ShowFanPage", &UIController::ShowFanPage)
        .Method("OpenUrl", &UIController::OpenUrl)
        .Method("BtnClick", &UIController::BtnClick)
        .Method("HidePopupWhenQuit", &UIController::HidePopupWhenQuit);
}

} // namespace shell::popups
