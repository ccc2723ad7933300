/*
 * Runs the duel screen from the invite to leaving the table, doing its per-frame work only while
 * CPlayer::roomType is Solo. Update drives the guide timers and the local clock, while the longer
 * sequences (count-down and versus intro, invite button, result panel) are routines that wait
 * between steps. Names and gains come from the world by way of ReadPlayers, which refills
 * listPlayerSolo before the score board or the result rows use it. EndSolo freezes the ranking,
 * then starts the routine that shows the result and quits the game.
 */
#include "table/DuelHud.hpp"

#include "messaging/RozIzClient.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "messaging/upward/WorldLiteNet.hpp"
#include "platform/engine/Engine.hpp"
#include "shell/core/GM.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/GamePlayController.hpp"
#include "table/PowerUpControls.hpp"
#include "table/SoundManager.hpp"
#include "table/TableCash.hpp"
#include "table/TableClient.hpp"
#include "table/WorldLiteNet.hpp"
#include "world/Config.hpp"

#include <cmath>

namespace RozIz::client {
namespace {

using Libs::Config;
using platform::engine::Handle;
using platform::engine::WaitSeconds;

// A part that is not set or has gone is skipped, so callers need no check of their own.
void Show(const Handle<platform::engine::GameObject>& object, bool show) {
    if (auto* live = object.Get()) {
        live->SetActive(show);
    }
}

[[nodiscard]] bool Duel() { return CPlayer::roomType == RoomType::Solo; }

// Without a controller the duel counts as not running.
[[nodiscard]] bool DuelRuns() {
    const auto* table = GamePlayController::instance.Get();
    return table != nullptr && table->soloplaying();
}

// Takes a pointer to a SoundManager method, so the check for a missing manager stands in one
// place.
template <class Play>
void Sound(Play play) {
    if (auto* sound = SoundManager::instance.Get()) {
        (sound->*play)();
    }
}

// Rounds down and stops at zero: 59.7 gives "59", and -0.2 gives "0" where floor alone would give
// "-1".
[[nodiscard]] std::string WholeSeconds(float seconds) {
    return std::to_string(static_cast<long long>(std::floor(std::max(seconds, 0.0f))));
}

} // namespace

void DuelHud::OnAwake() { instance.ClaimFirst(*this); }

void DuelHud::OnDestroy() { instance.Release(*this); }

// Without this the copy's name labels and result rows would still point at the original's objects.
void DuelHud::OnCloned(const platform::engine::CloneMap& copies) {
    for (auto& label : listTextPlayer) {
        label = copies.Remap(label);
    }
    for (auto& row : playersSolo) {
        row = copies.Remap(row);
    }
}

void DuelHud::Start() {
    // The full duration lies inside the range UpdateRemainTimeSolo counts, so the clock can run
    // before any time has been set.
    remainTimeCountDown = Config::SOLO_DURATION;
    ShowGuideSolo(true);
}

void DuelHud::Update() {
    if (!Duel()) {
        return;
    }
    const float delta = engine().time().deltaTime();
    StepGuides(delta);
    UpdateRemainTimeSolo(delta);
    // Repeated each frame, so a quit button switched on elsewhere is hidden again while the duel
    // runs.
    if (DuelRuns()) {
        if (auto* table = GamePlayController::instance.Get()) {
            Show(table->btnQuitGame, false);
        }
    }
}

// ---- Guides ------------------------------------------------------------------------------------

void DuelHud::ShowGuideSolo(bool show) {
    auto* gm = GM::instance.Get();
    // Hiding comes before the checks, so an open panel can be closed without a GM and in any room.
    if (!show) {
        Show(soloGuidePanel, false);
        return;
    }
    if (gm == nullptr || !Duel()) {
        return;
    }
    // The stored count rises with each showing: at 2 the panel shows and 3 is stored, at 3 it
    // stays hidden.
    const int shown = gm->GetPopupGuideCount();
    if (shown < GuideVisits) {
        Show(soloGuidePanel, true);
        gm->SetPopupGuideCount(shown + 1);
    }
}

void DuelHud::ShowGuideEffectSolo(bool show) {
    auto* powerUps = PowerUpControls::instance.Get();
    if (powerUps == nullptr) {
        return;
    }
    if (!show) {
        Show(powerUps->focusEffect, false);
        return;
    }
    auto* gm = GM::instance.Get();
    if (gm == nullptr || !Duel() || gm->GetFocusGuideCount() >= GuideVisits) {
        return;
    }
    const auto& virtualCash = Config::TableSoloVirtualCash;
    const auto* table = GamePlayController::instance.Get();
    const auto* bomb = table != nullptr ? table->btnBomb.Get() : nullptr;
    // The table index is proved to be in range here, before it is used on the virtual cash below.
    if (CPlayer::tableIndex < 0 || static_cast<std::size_t>(CPlayer::tableIndex) >= virtualCash.size() ||
        bomb == nullptr || !bomb->activeSelf()) {
        return;
    }
    // Strictly below half: with a virtual cash of 10000 the pointer shows at 4999 but not at 5000.
    if (table::OwnTableCash() < virtualCash[static_cast<std::size_t>(CPlayer::tableIndex)] / 2) {
        Show(powerUps->focusEffect, true);
        gm->SetFocusGuideCount(gm->GetFocusGuideCount() + 1);
    }
}

void DuelHud::StepGuides(float deltaSeconds) {
    // Nothing in this class sets this timer back, so once GuideSeconds have passed it stays
    // negative and a panel found open is closed on the next step.
    timeToClosePopupGuide -= deltaSeconds;
    const auto* panel = soloGuidePanel.Get();
    if (timeToClosePopupGuide < 0 && panel != nullptr && panel->activeSelf()) {
        ShowGuideSolo(false);
    }
    timeCheckFocus -= deltaSeconds;
    if (timeCheckFocus < 0) {
        ShowGuideEffectSolo(true);
        // The focus is tested once per FocusCheckSeconds rather than in each frame, the first time
        // after one full interval.
        timeCheckFocus = FocusCheckSeconds;
    }
}

// ---- Remaining time ----------------------------------------------------------------------------

void DuelHud::SetUpRemainTimeSolo(std::int32_t seconds) {
    // The value is kept even when it is out of range; -1 empties the label, and
    // UpdateRemainTimeSolo then leaves the clock alone.
    remainTimeCountDown = static_cast<float>(seconds);
    if (auto* label = remainTimeText.Get()) {
        const bool shown = seconds >= 0 && static_cast<float>(seconds) <= Config::SOLO_DURATION;
        label->SetText(shown ? std::to_string(seconds) : std::string());
    }
}

void DuelHud::UpdateRemainTimeSolo(float deltaSeconds) {
    // Counting stops below one second: from 1.2 a step of 0.3 leaves 0.9 and the label "0", and
    // later frames return here. A time above the full duration is not counted either.
    if (remainTimeCountDown < 1.0f || remainTimeCountDown > Config::SOLO_DURATION) {
        return;
    }
    remainTimeCountDown -= deltaSeconds;
    if (auto* label = remainTimeText.Get()) {
        label->SetText(WholeSeconds(remainTimeCountDown));
    }
}

void DuelHud::StoreRemainTime() {
    auto* gm = GM::instance.Get();
    // A time of exactly StoreRemainAbove is not stored, while 20.4 is stored as 20. The cap
    // matters because SetUpRemainTimeSolo accepts longer times.
    if (gm != nullptr && remainTimeCountDown > StoreRemainAbove) {
        gm->SetSoloRemainTime(static_cast<int>(std::floor(std::min(remainTimeCountDown, Config::SOLO_DURATION))));
    }
}

// ---- Count-down and versus intro ---------------------------------------------------------------

void DuelHud::StartCountDown() {
    // The running routine is stopped first; two at once would both lower countDownStartTime.
    StopRoutine(countDownRoutine_);
    countDownRoutine_ = StartRoutine(CountDownStart());
}

void DuelHud::StopCountDown() {
    StopRoutine(countDownRoutine_);
    countDownRoutine_ = {};
    // After a full run the number stands at -1, and a new routine would skip its loop, so it must
    // go back to CountDownFrom.
    countDownStartTime = CountDownFrom;
    remainTimeCountDown = Config::SOLO_DURATION;
    Show(remainTimeObj, false);
}

platform::engine::Routine DuelHud::CountDownStart() {
    // Zero is shown too: from 5 the loop shows six numbers, one second each. The number is a
    // member, so a routine started anew goes on from where it stood.
    while (countDownStartTime >= 0) {
        if (auto* number = countDownStartText.Get()) {
            number->SetText(std::to_string(countDownStartTime));
        }
        Sound(&SoundManager::Ting);
        co_await WaitSeconds{1.0f};
        --countDownStartTime;
    }
    Sound(&SoundManager::VsAnimation);
    // The players are read only now, after the count-down, so the versus labels name those seated
    // at this moment.
    SetUpListPlayerSolo();
    Show(countDownStartObj, false);
    if (auto* versus = vsObj.Get()) {
        versus->gameObject().SetActive(true);
        versus->Play("MoveIn");
    }
    co_await WaitSeconds{VersusSeconds};
    PlayVersusMoveOut();
    co_await WaitSeconds{VersusOutSeconds};
    // Looked up again because the animator may have gone during the waits.
    if (auto* versus = vsObj.Get()) {
        versus->gameObject().SetActive(false);
    }
    Show(remainTimeObj, true);
    Show(scorePanel, true);
    if (auto* table = GamePlayController::instance.Get()) {
        Show(table->btnQuitGame, false);
    }
}

void DuelHud::PlayVersusMoveOut() {
    // Does nothing unless the versus object is showing, so it can be called outside the intro.
    if (auto* versus = vsObj.Get(); versus != nullptr && versus->gameObject().activeInHierarchy()) {
        versus->Play("MoveOut");
    }
}

// ---- Score board -------------------------------------------------------------------------------

void DuelHud::ReadPlayers() {
    // The list holds copies without gaps: players in seats 0 and 2 become entries 0 and 1. It ends
    // up empty when there is no driver or world.
    listPlayerSolo.clear();
    const auto* net = WorldLiteNet::instance.Get();
    const auto world = net != nullptr ? net->world() : nullptr;
    for (int seat = 0; world != nullptr && seat < Libs::GameRozIz::Seats; ++seat) {
        if (const Libs::Player* player = world->PlayerAt(seat)) {
            listPlayerSolo.push_back(*player);
        }
    }
}

void DuelHud::SetUpListPlayerSolo() {
    ReadPlayers();
    // Both names or none: with fewer players than labels all labels are blanked, which also keeps
    // the index below inside the list.
    const bool named = listPlayerSolo.size() >= listTextPlayer.size();
    for (std::size_t i = 0; i < listTextPlayer.size(); ++i) {
        if (auto* label = listTextPlayer[i].Get()) {
            // Markup typed into a nickname is shown as plain characters.
            label->SetSupportRichText(false);
            label->SetText(named ? listPlayerSolo[i].Nickname : std::string());
        }
    }
    if (auto* board = scoreBoard.Get()) {
        board->SetUp(listPlayerSolo);
    }
}

void DuelHud::UpdateRankPosition() {
    // The list is refreshed even when ranking is off; only the board stays as it was.
    ReadPlayers();
    if (!allowCountScore || !Duel()) {
        return;
    }
    if (auto* board = scoreBoard.Get()) {
        board->Rank(listPlayerSolo);
    }
}

// ---- Invite ------------------------------------------------------------------------------------

void DuelHud::Invite() {
    auto* client = table::TableClient();
    if (client == nullptr) {
        return;
    }
    // The reply may come after this object has gone, so the callback holds a handle and looks it
    // up instead of keeping this.
    client->InviteSolo([self = Handle<DuelHud>(*this)](const Kestrum::NodeRef& reply) {
        auto* live = self.Get();
        // Nobody was invited: the button stays for another try, and no toast says otherwise.
        if (live == nullptr || !reply["ok"]->AsBool()) {
            return;
        }
        Show(live->btnInviteSolo, false);
        if (const auto popups = messaging::upward::Instance<messaging::upward::UIController>::Get()) {
            popups->ShowToast(std::string(InviteSentText), ToastSeconds);
        }
        // The button is hidden only for a while; this routine may bring it back.
        live->StartRoutine(live->InviteShownAgain());
    });
}

platform::engine::Routine DuelHud::InviteShownAgain() {
    co_await WaitSeconds{InviteBackSeconds};
    auto* table = GamePlayController::instance.Get();
    const auto* button = btnInviteSolo.Get();
    // Conditions are read after the wait, since a second player may have sat down meanwhile; the
    // button returns only with at most one player seated.
    if (Duel() && table != nullptr && button != nullptr && !button->activeSelf() && table->CountPlayer() <= 1) {
        Show(btnInviteSolo, true);
    }
}

// ---- End ---------------------------------------------------------------------------------------

void DuelHud::EndSolo(const std::string& winner, std::int64_t prize) {
    winCashSolo = prize;
    // From here UpdateRankPosition no longer moves the rows, so the board keeps its last ranking.
    allowCountScore = false;
    const bool draw = winner.empty();
    // A draw opens neither panel and plays no sound; it goes straight to the result routine.
    if (!draw && winner == CPlayer::userName) {
        Show(soloWinPanel, true);
        if (auto* gm = GM::instance.Get()) {
            StartRoutine(gm->TweenTextValue(soloWinText, 0, prize, PrizeCountSeconds, 0.0f, false));
        }
        Sound(&SoundManager::SoloWin);
    } else if (!draw) {
        Show(soloLosePanel, true);
        Sound(&SoundManager::SoloLose);
    }
    StartRoutine(ShowSoloResult(draw, winner));
}

// The winner is taken by value because the routine outlives the call to EndSolo, whose argument is
// only a reference.
platform::engine::Routine DuelHud::ShowSoloResult(bool draw, std::string winner) {
    co_await WaitSeconds{ResultDelaySeconds};
    Show(resultPanel, true);
    FillResult(draw, winner);
    co_await WaitSeconds{LeaveDelaySeconds};
    // The quit request comes ResultDelaySeconds plus LeaveDelaySeconds after the end, 6 seconds in
    // all.
    if (const auto net = messaging::upward::Instance<messaging::upward::WorldLiteNet>::Get()) {
        net->QuitGame();
    }
}

void DuelHud::FillResult(bool draw, const std::string& winner) {
    ReadPlayers();
    // A decided duel of two shows both rows too, as a draw does: the panel is never empty
    // while both players are seated.
    const bool both = listPlayerSolo.size() == playersSolo.size();
    // One player left gets a row after a draw or as the winner; if the name of the winner is
    // another's, no row is filled.
    const bool alone = !both && !listPlayerSolo.empty() && (draw || winner == CPlayer::userName);
    const std::size_t rows = both ? playersSolo.size() : alone ? 1 : 0;
    for (std::size_t i = 0; i < rows; ++i) {
        if (PlayerEnd* row = playersSolo[i].Get()) {
            const Libs::Player& player = listPlayerSolo[i];
            row->gameObject().SetActive(true);
            row->Show(player.Nickname, player.Avatar, player.CashGain, false, 0, false);
        }
    }
}

} // namespace RozIz::client
