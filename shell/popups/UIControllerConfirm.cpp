// UIController: the confirm dialog, its buttons' handlers and the idle timer of open tables.
#include "shell/popups/UIController.hpp"

#include "messaging/upward/GM.hpp"
#include "messaging/upward/GamePlayController.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/LobbyController.hpp"
#include "messaging/upward/WorldLiteNet.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ui/Text.hpp"
#include "shell/core/GM.hpp"
#include "shell/popups/ConfirmMessage.hpp"
#include "shell/session/CPlayer.hpp"

#include <cmath>
#include <string>
#include <utility>

namespace shell::popups {
namespace {

using messaging::upward::GM;
using messaging::upward::Instance;
using RozIz::client::CPlayer;
using RozIz::client::RoomType;

// Sends "quit" through the table's connection driver, when a table is there.
void QuitTable() {
    // With no table registered this does nothing, so QuitGame and QuitAfk can be called anywhere
    // and still close the dialog.
    if (const auto table = Instance<messaging::upward::WorldLiteNet>::Get()) {
        table->QuitGame();
    }
}

void LoadLobby() {
    if (auto* gm = RozIz::client::GM::instance.Get()) {
        gm->LoadScene(CPlayer::SCENE_LOBBY);
    }
}

// The idle timer runs only at a running table of an open room.
bool AtOpenTable() {
    const auto table = Instance<messaging::upward::GamePlayController>::Get();
    // The null test must come first, as the next one calls into the table. AcceptInvite sets the
    // room type to Solo, which keeps the idle timer still at such a table.
    return table != nullptr && table->isGame() && CPlayer::roomType == RoomType::Freedom;
}

} // namespace

void UIController::ShowConfirm(std::string_view type, const std::string& msg) {
    // All nine button sets go off first, so the buttons of an earlier confirm cannot remain beside
    // those of the new one. A set added to the class must also join ButtonSets, or it will stay
    // visible.
    for (const ButtonSet set : ButtonSets) {
        if (auto* buttons = (this->*set).Get()) {
            buttons->SetActive(false);
        }
    }
    if (type == GM::QUIT_GAME) {
        ShowConfirmText(QuitGameText, {&UIController::btnQuitGame});
    } else if (type == GM::OUT_OF_MONEY) {
        ShowConfirmText(OutOfMoneyText(), {&UIController::btnRechargeWhenOutMoney});
    } else if (type == GM::ERROR) {
        ShowConfirmText(msg, {&UIController::btnError});
    } else if (type == GM::AFK) {
        ShowConfirmText(AfkText, {&UIController::btnContinue, &UIController::btnLobby});
    } else if (type == GM::CONFIRM_EXCHANGE) {
        ShowConfirmText(msg, {&UIController::btnConfirmExchange});
    } else if (type == GM::DELETE_ANNOUNCE) {
        // The id and flag are stored only after the message parses, for DelAnnounce to send later.
        // When it does not parse, they keep their earlier values and no button is switched on.
        if (const auto parsed = ParseDeleteAnnounce(msg)) {
            announceId = parsed->id;
            announceType = parsed->isAll;
            ShowConfirmText(parsed->text, {&UIController::btnDeleteAnnounce});
        }
    } else if (type == GM::ACCEPT_INVITE) {
        if (const auto parsed = ParseAcceptInvite(msg)) {
            // The room index waits here until AcceptInvite passes it to the lobby.
            inviteBlindIndex = parsed->roomIndex;
            ShowConfirmText(parsed->text, {&UIController::btnAcceptInvite});
        }
    } else if (type == GM::FORCE_QUIT_PC) {
        ShowConfirmText(msg, {&UIController::btnForceQuitPC});
    }
    // Reached for every type, known or not, so the dialog opens in each case and HideConfirm has
    // something to close.
    confirm_.Open();
    confirmShown_ = true;
}

void UIController::ShowConfirmText(std::string_view text, std::initializer_list<ButtonSet> buttons) {
    if (auto* label = confirmText.Get()) {
        label->SetText(text);
    }
    // Each entry is a pointer to a member of this class, so the list names which handles to use
    // and they are read only now. An empty handle is skipped.
    for (const ButtonSet set : buttons) {
        if (auto* shown = (this->*set).Get()) {
            shown->SetActive(true);
        }
    }
}

// Every confirm closes through here, whatever its type, so closing a quit question also counts as
// activity for the idle timer.
void UIController::HideConfirm() {
    confirm_.Close();
    confirmShown_ = false;
    afkTime = 0.0;
    // The idle values go back together: the full 10 s, the prompt armed again and the countdown
    // off. Leaving one out would shorten the next countdown or keep the prompt from returning.
    countDownAfkTime = DefaultCountDownAfkTime;
    shouldShowConfirmAFK = true;
    shouldShowCountDownAfk = false;
    if (auto* label = countDownAFKText.Get()) {
        label->gameObject().SetActive(false);
    }
}

void UIController::QuitGame() {
    HideConfirm();
    QuitTable();
}

void UIController::RechargeWhenOutMoney() {
    HideConfirm();
    // The dialog is closed first; ShowAuthen then opens either the recharge popup or the notice in
    // the alert window.
    ShowAuthen(true);
}

void UIController::DisconnectIdle() {
    HideConfirm();
    LoadLobby();
}

void UIController::BackToLobby() {
    HideConfirm();
    // The player state is reset before the lobby scene is asked for, which is the difference from
    // DisconnectIdle.
    CPlayer::Reset();
    LoadLobby();
}

void UIController::DelAnnounce() {
    // An id of 0 means no announcement is held, so nothing is sent. The dialog stays open here,
    // and the listener closes it.
    if (announceId != 0) {
        onDelAnnounce.Invoke(announceId, announceType);
    }
}

// The button stays under the finger while the dialog animates its close: a second tap then
// would hold a second exchange.
void UIController::ConfirmExchange() {
    // The first tap takes the flag and sends the event, while further taps find it false. Only the
    // next ShowConfirm sets it again.
    if (std::exchange(confirmShown_, false)) {
        onConfirmExchange.Invoke();
    }
}

void UIController::AcceptInvite() {
    const auto lobby = Instance<messaging::upward::LobbyController>::Get();
    // Checked before anything changes: without a lobby the room type stays as it was and the
    // dialog remains open.
    if (lobby == nullptr) {
        return;
    }
    // The room type is set before PlayGame, so the lobby starts the game with Solo already in
    // place.
    CPlayer::roomType = RoomType::Solo;
    HideConfirm();
    lobby->PlayGame(inviteBlindIndex);
}

void UIController::ForceQuitPC() {
    HideConfirm();
    engine().application().Quit();
}

void UIController::Stay() {
    HideConfirm();
    afkTime = 0.0;
}

void UIController::QuitAfk() {
    HideConfirm();
    afkTime = 0.0;
    QuitTable();
}

void UIController::StepIdleTimer() {
    // Away from an open table the timer stands still. It is not reset, so afkTime goes on from its
    // old value when play resumes.
    if (!AtOpenTable()) {
        return;
    }
    const double delta = engine().time().preciseDeltaTime();
    afkTime += delta;
    // The slack lets a sum that rounding left a hair under the limit count as reached, instead of
    // waiting one more frame.
    if (afkTime + platform::engine::FrameTime::DeadlineSlack >= maxAfkTime && shouldShowConfirmAFK) {
        ShowConfirm(GM::AFK, "");
        // afkTime stays past the limit while the dialog is open, so without this flag ShowConfirm
        // would run again on each frame.
        shouldShowConfirmAFK = false;
        shouldShowCountDownAfk = true;
    }
    if (!shouldShowCountDownAfk) {
        return;
    }
    // The frame that opened the prompt counts too. With the defaults, 60 s of idling and a 10 s
    // countdown end in a quit about 70 s after the last reset.
    countDownAfkTime -= delta;
    auto* label = countDownAFKText.Get();
    if (label != nullptr) {
        label->gameObject().SetActive(true);
        // The seconds are rounded down after the slack is added. A remainder of 6.9999999 that
        // stands for 7 then shows 7 and not 6, as long as the slack covers the gap.
        label->SetText(std::to_string(
            static_cast<long long>(std::floor(countDownAfkTime + platform::engine::FrameTime::DeadlineSlack))));
    }
    if (countDownAfkTime <= platform::engine::FrameTime::DeadlineSlack) {
        shouldShowCountDownAfk = false;
        if (label != nullptr) {
            label->gameObject().SetActive(false);
        }
        // HideConfirm resets the idle values before the table is left, so the next table starts
        // with a fresh timer.
        HideConfirm();
        QuitTable();
    }
}

} // namespace shell::popups
