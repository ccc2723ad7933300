// The table's menu buttons, its own alert and its idle panel.
#include "messaging/upward/GM.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/log/Log.hpp"
#include "shell/core/GM.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/GamePlayController.hpp"
#include "table/HelpPopup.hpp"
#include "table/WorldLiteNet.hpp"

namespace RozIz::client {
namespace {

using messaging::upward::Instance;
using messaging::upward::UIController;

// The same key serves the lookup and the opening in ShowHistory, so both must go on using this
// constant.
constexpr std::string_view GameHistoryPopup = "gameHistoryPanel";

void NoPopup(std::string_view popup) {
    platform::log::Debug("GamePlayController: no " + std::string(popup) + " popup to open");
}

} // namespace

// The confirm is reached through the messaging layer's UIController place, while settings, history
// and top-up use the shell's own instance. QUIT_GAME tells the confirm which action it is for.
void GamePlayController::ShowConfirmQuit() {
    if (const auto popups = Instance<UIController>::Get()) {
        popups->ShowConfirm(messaging::upward::GM::QUIT_GAME, "");
    } else {
        NoPopup("quit confirm");
    }
}

// The wait runs in a routine started on this controller, so the call returns before the scene
// changes.
void GamePlayController::BackToLobby() {
    if (auto* gm = GM::instance.Get()) {
        StartRoutine(gm->LoadSceneWithDelay(std::string(CPlayer::SCENE_LOBBY), LobbyDelaySeconds));
    } else {
        platform::log::Debug("GamePlayController: no manager to load the lobby");
    }
}

void GamePlayController::ShowSetting() {
    if (auto* popups = shell::popups::UIController::instance.Get()) {
        popups->ShowSetting(true);
    } else {
        NoPopup("settings");
    }
}

void GamePlayController::ShowHelp() {
    if (auto* help = HelpPopup::instance.Get()) {
        help->ShowHelp(true);
    } else {
        NoPopup("help");
    }
}

// The game history is one of the community's popups, which the popup owner opens by name.
void GamePlayController::ShowHistory() {
    auto* popups = shell::popups::UIController::instance.Get();
    // Looking the name up first turns an unregistered popup into a log line, and ShowPopup is then
    // called just for a name that was found.
    if (popups == nullptr || popups->popups().Find(GameHistoryPopup) == nullptr) {
        NoPopup("game history");
        return;
    }
    popups->ShowPopup(GameHistoryPopup);
}

void GamePlayController::ShowRecharge() {
    if (auto* popups = shell::popups::UIController::instance.Get()) {
        popups->ShowAuthen(true);
    } else {
        NoPopup("top-up");
    }
}

// Reads the toggle's state and never sets it, so it has to run after the toggle has changed: on
// plays "MoveIn", off plays "MoveOut". With either part gone nothing moves.
void GamePlayController::ToggleButtonFunction() {
    auto* panel = btnFunctionParent.Get();
    const auto* toggle = btnToggleOption.Get();
    if (panel != nullptr && toggle != nullptr) {
        panel->Play(toggle->isOn() ? "MoveIn" : "MoveOut");
    }
}

void GamePlayController::Alert(bool show, const std::string& text, bool /*unused*/) {
    if (auto* panel = alert.Get()) {
        panel->SetActive(show);
    }
    // The text is written only when showing. Hiding leaves the last message in the label, which is
    // why CloseAlert needs no text of its own.
    if (auto* label = alertText.Get(); label != nullptr && show) {
        label->SetText(text);
    }
}

void GamePlayController::ConfirmAFK(bool show) {
    if (auto* panel = confirmAFK.Get()) {
        panel->SetActive(show);
    }
}

// Puts back the values these four fields start with in the class, 10 seconds of countdown
// included; a change to the initial values there has to be repeated here. maxAfkTime is a limit
// and stays as it is.
void GamePlayController::Stay() {
    ConfirmAFK(false);
    afkTime = 0.0f;
    countDownAfkTime = 10.0f;
    shouldShowConfirmAFK = true;
    shouldShowCountDownAfk = false;
}

// The panel is hidden first, so it closes even when no WorldLiteNet is live to take the quit. The
// idle counters are not reset, unlike in Stay.
void GamePlayController::QuitAfk() {
    ConfirmAFK(false);
    if (auto* net = WorldLiteNet::instance.Get()) {
        net->QuitGame();
    }
}

} // namespace RozIz::client
