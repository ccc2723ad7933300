#pragma once

#include "messaging/upward/UIController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/UiEvent.hpp"
#include "shell/popups/PopupRegistry.hpp"
#include "shell/popups/PopupWindow.hpp"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {
class AudioSource;
class Button;
class ComponentRegistry;
class Slider;
class Text;
class Toggle;
} // namespace platform::ui

namespace shell::widgets {
class LoadingIcon;
}

namespace shell::popups {

// The one owner of the client's modal feedback: the alert and its queue, the alert with a
// link, the confirm dialog with its typed button sets, the toast, the loading spinner, the
// progress bar, the settings popup with its three switches, the out-of-money popup, outgoing
// links, the delayed slot-jackpot toast and the idle timer of open fish tables. The popups of
// later screens plug in by name (popups()).
//
// It is the root of its prefab ("popups/UIController": a canvas over every screen). The first
// one to wake becomes `instance`, survives scene changes and serves the messaging layer as
// messaging::upward::UIController; a later copy destroys itself. Every popup is a panel whose
// first child is the window that animates (PopupWindow, through GM's popup animation). Links
// open only through the link opener of the engine's ScreenContext, which opens http and https
// addresses alone. Main thread only; its timers and tweens run on its own object, which
// outlives the scenes.
class UIController final : public platform::ui::Controller, public messaging::upward::UIController {
public:
    static inline platform::engine::InstanceSlot<UIController> instance;

    // Scratch-card face values; the index selects a telco's bonus rate.
    static constexpr std::array<std::int32_t, 8> CashInRateEvent{10000,  20000,  30000,  50000,
                                                                 100000, 200000, 300000, 500000};

    static constexpr std::string_view QuitGameText = "Bạn có thực sự muốn thoát?";
    static constexpr std::string_view AfkText = "Bạn đã không hoạt động trong một thời gian dài, tiếp tục săn cá nhé?";
    static constexpr std::string_view FeatureInDevelopment = "Tính năng đang phát triển";
    // The shop's popups in popups(), which ShowAuthen opens.
    static constexpr std::string_view RechargePopupName = "rechargePanel";
    static constexpr std::string_view ExchangePopupName = "exchangePanel";
    // "Bạn đã hết " + the currency word (CPlayer::MONEY) + ", nạp thêm để tiếp tục săn cá nhé".
    [[nodiscard]] static std::string OutOfMoneyText();

    static constexpr float SequenceGapSeconds = 0.5f;
    static constexpr float ToastSlideSeconds = 0.5f;
    static constexpr float JackpotDelaySeconds = 2.0f;
    static constexpr float JackpotToastSeconds = 3.0f;
    static constexpr double DefaultCountDownAfkTime = 10.0;

    // Registers the type for scene files as "UIController": its settings, parts and the
    // operations buttons may call.
    static void Register(platform::ui::ComponentRegistry& registry);

    // Scene settings: the community page's address and the click sound.
    std::string fanpage;
    std::string btnClick;

    // The address the link alert opens; empty: none.
    std::string linkAlert;
    // The alert queue; its first entry is the one shown.
    std::vector<std::string> listMsg;
    // Carried by the confirms of type "AcceptInvite" and "DeleteAnnounce".
    std::int32_t inviteBlindIndex = 0;
    std::int32_t announceId = 0;
    std::int32_t announceType = 0;

    // The idle timer of open tables, in seconds (sums over many frames, hence double).
    double afkTime = 0.0;
    double countDownAfkTime = DefaultCountDownAfkTime;
    double maxAfkTime = 60.0;
    bool shouldShowConfirmAFK = true;
    bool shouldShowCountDownAfk = false;

    // The delete confirm's button, with the announcement id and its isAll flag: the mailbox
    // listens and deletes it (it closes the dialog once the server agrees).
    platform::ui::UiEvent<std::int32_t, std::int32_t> onDelAnnounce;
    // The exchange confirm's button: the exchange popup listens and sends the exchange.
    platform::ui::UiEvent<> onConfirmExchange;

    // The popups of later screens.
    [[nodiscard]] PopupRegistry& popups() { return popups_; }
    // Opens or closes a popup of popups() by name (buttons call them).
    void ShowPopup(std::string_view name);
    void HidePopup(std::string_view name);

    // The alert: text aligned middle-centre (center) or middle-left; a second alert replaces
    // the text of one still open.
    void Alert(const std::string& text, bool center) override;
    // The alert with a link: GoToLink opens url and closes it.
    void AlertWithLink(const std::string& text, const std::string& url);
    void GoToLink();
    void HideAlertWithLink();
    // The list becomes the alert queue (what was queued is dropped); its first entry shows.
    void ShowSequenceMsg(std::vector<std::string> messages);
    // The alert's close button: closes it and, SequenceGapSeconds later, shows the next
    // entry of the queue.
    void HideAlert();

    // The confirm dialog: the type is one of GM's confirm types (messaging::upward::GM).
    // A type it does not know, or a split message that does not parse, opens the dialog with
    // its previous text and no button.
    void ShowConfirm(std::string_view type, const std::string& msg) override;
    // Closes the dialog and restarts the idle timer.
    void HideConfirm();
    // The confirm dialog's buttons.
    void QuitGame();
    void RechargeWhenOutMoney();
    void DisconnectIdle();
    void BackToLobby();
    void DelAnnounce();
    void ConfirmExchange();
    void AcceptInvite();
    void ForceQuitPC();
    void Stay();
    void QuitAfk();

    // Slides the toast in from the top, holds it `seconds`, slides it out. While one shows,
    // only its text changes.
    void ShowToast(const std::string& txt, float seconds) override;
    // After JackpotDelaySeconds, the text as a toast for JackpotToastSeconds.
    void JackpotSlot(const std::string& text) override;

    // The loading panel: shown until HideLoading, and 0.1 s more; it closes by itself 30 s
    // after ShowLoading (saying so when the device is offline).
    void ShowLoading();
    void HideLoading();
    void ShowProgress(float value);
    void HideProgress();

    // The settings popup: each toggle shows the manager's switch (GM, stored in the settings)
    // inverted: on when the feature is off.
    void ShowSetting(bool isActive);
    // The toggles' change handlers: the manager's switch becomes the inverse of the toggle, and
    // the lobby, the table and the slot screen that are there hear of a new music switch.
    void ChangeMusic();
    void ChangeSound();
    void ChangeInvite();
    void ShowOutOfMoney(bool active);
    // The top-up (isRecharge) and exchange entry of every screen: the recharge popup while
    // top-ups are on (LobbyConfig::ActiveCashIn), the exchange popup while exchanges are on
    // (ActiveCashOut); otherwise, or without that popup, the development notice.
    void ShowAuthen(bool isRecharge);

    void ShowFanPage();
    void OpenUrl(std::string_view url);
    // The click sound, when the manager's sound switch is on.
    void BtnClick();
    // Log-out: every popup that belongs to a signed-in player closes at once.
    void HidePopupWhenQuit();

    void ResetAfkTime() override { afkTime = 0.0; }

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using ButtonSet = platform::engine::Handle<platform::engine::GameObject> UIController::*;

    void ShowConfirmText(std::string_view text, std::initializer_list<ButtonSet> buttons);
    void StepIdleTimer();
    void ShowNextMessage();
    void SlideToastOut(float firstY, float holdSeconds);
    void OpenLink(std::string_view url);

    platform::engine::Handle<platform::engine::GameObject> alertPanel;
    platform::engine::Handle<platform::ui::Text> alertText;
    platform::engine::Handle<platform::ui::Button> btnCloseAlert;
    platform::engine::Handle<platform::engine::GameObject> loadingIcon;
    // On loadingIcon's first child: it closes the panel when its time runs out.
    platform::engine::Handle<shell::widgets::LoadingIcon> loadingSpinner;
    platform::engine::Handle<platform::engine::GameObject> alertPanelLink;
    platform::engine::Handle<platform::ui::Text> alertLinkText;
    platform::engine::Handle<platform::engine::GameObject> outOfMoneyPanel;
    platform::engine::Handle<platform::ui::Text> outOfMoneyText;
    platform::engine::Handle<platform::engine::GameObject> settingPanel;
    platform::engine::Handle<platform::ui::Toggle> toggleMusic;
    platform::engine::Handle<platform::ui::Toggle> toggleSound;
    platform::engine::Handle<platform::ui::Toggle> toggleInvite;
    platform::engine::Handle<platform::engine::GameObject> confirmPanel;
    platform::engine::Handle<platform::ui::Text> confirmText;
    platform::engine::Handle<platform::engine::GameObject> btnQuitGame;
    platform::engine::Handle<platform::engine::GameObject> btnRechargeWhenOutMoney;
    platform::engine::Handle<platform::engine::GameObject> btnError;
    platform::engine::Handle<platform::engine::GameObject> btnContinue;
    platform::engine::Handle<platform::engine::GameObject> btnLobby;
    platform::engine::Handle<platform::engine::GameObject> btnDeleteAnnounce;
    platform::engine::Handle<platform::engine::GameObject> btnConfirmExchange;
    platform::engine::Handle<platform::engine::GameObject> btnAcceptInvite;
    platform::engine::Handle<platform::engine::GameObject> btnForceQuitPC;
    platform::engine::Handle<platform::ui::Text> countDownAFKText;
    platform::engine::Handle<platform::engine::GameObject> toastPanel;
    platform::engine::Handle<platform::ui::Text> toastText;
    platform::engine::Handle<platform::engine::GameObject> progressPanel;
    platform::engine::Handle<platform::ui::Slider> sliderProgress;

    static constexpr std::array<ButtonSet, 9> ButtonSets{
        &UIController::btnQuitGame,        &UIController::btnRechargeWhenOutMoney,
        &UIController::btnError,           &UIController::btnContinue,
        &UIController::btnLobby,           &UIController::btnDeleteAnnounce,
        &UIController::btnConfirmExchange, &UIController::btnAcceptInvite,
        &UIController::btnForceQuitPC};

    platform::engine::Handle<platform::ui::AudioSource> audioSource;
    PopupWindow alert_;
    PopupWindow alertLink_;
    PopupWindow confirm_;
    PopupWindow settings_;
    PopupWindow outOfMoney_;
    PopupRegistry popups_;
    // From an alert's opening to the close that dismisses it.
    bool alertShown_ = false;
    // From a confirm's opening to its close or its exchange button's first tap.
    bool confirmShown_ = false;
    // From a toast's slide in to the end of its slide out.
    bool toastShowing_ = false;
};

} // namespace shell::popups
