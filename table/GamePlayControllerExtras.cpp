// GamePlayController: the calls the chat, the jackpot label, the new-wave banner, the
// power-ups and the duel's display answer; each finds nothing to do while its part is gone.
#include "table/GamePlayController.hpp"

namespace RozIz::client {

// The seat is handed on as it came: no ServerPosToLocal is applied here, so the chat receives the
// server's seat number.
void GamePlayController::ShowChat(std::int32_t seat, const std::string& message) {
    if (auto* lines = chat.Get()) {
        lines->ShowChat(seat, message);
    }
}

void GamePlayController::UpdateJackpot(const Kestrum::NodeRef& jackpots) {
    if (auto* label = jackpot.Get()) {
        label->UpdateJackpot(jackpots);
    }
}

// The winner's name and the amount go unused; a break only resets the label. New amounts reach it
// by the separate UpdateJackpot call.
void GamePlayController::JackpotBreak(const std::string& /*nickname*/, std::int64_t /*value*/) {
    if (auto* label = jackpot.Get()) {
        label->ResetJackPot();
    }
}

void GamePlayController::NewWave() {
    if (auto* banner = newWave.Get()) {
        banner->NewWave();
    }
}

// The time of use is passed through unchanged in milliseconds, and no cooldown is worked out or
// kept in this class.
void GamePlayController::CheckSnipCoolDown(std::int64_t usedAtMs) {
    if (auto* controls = powerUps.Get()) {
        controls->CheckSnipCoolDown(usedAtMs);
    }
}

void GamePlayController::CheckSpeedUpCoolDown(std::int64_t usedAtMs) {
    if (auto* controls = powerUps.Get()) {
        controls->CheckSpeedUpCoolDown(usedAtMs);
    }
}

// Reads the display's own counter, so no copy is kept here that could drift from it. A result of 0
// can also mean that there is no duel display, not just that the time is up.
float GamePlayController::remainTimeCountDown() const {
    const auto* hud = duel.Get();
    return hud != nullptr ? hud->remainTimeCountDown : 0.0f;
}

void GamePlayController::PlayVersusMoveOut() {
    if (auto* hud = duel.Get()) {
        hud->PlayVersusMoveOut();
    }
}

void GamePlayController::StartCountDown() {
    if (auto* hud = duel.Get()) {
        hud->StartCountDown();
    }
}

void GamePlayController::StopCountDown() {
    if (auto* hud = duel.Get()) {
        hud->StopCountDown();
    }
}

void GamePlayController::SetUpRemainTimeSolo(std::int32_t seconds) {
    if (auto* hud = duel.Get()) {
        hud->SetUpRemainTimeSolo(seconds);
    }
}

// Unlike the overload with seconds, this one ends in the display's StoreRemainTime, so the two are
// not interchangeable although they share a name.
void GamePlayController::SetUpRemainTimeSolo() {
    if (auto* hud = duel.Get()) {
        hud->StoreRemainTime();
    }
}

void GamePlayController::SetUpListPlayerSolo() {
    if (auto* hud = duel.Get()) {
        hud->SetUpListPlayerSolo();
    }
}

void GamePlayController::UpdateRankPosition() {
    if (auto* hud = duel.Get()) {
        hud->UpdateRankPosition();
    }
}

// Passes the result to the display and leaves soloplaying_ untouched; that flag has its own
// setter, setSoloplaying.
void GamePlayController::EndSolo(const std::string& winner, std::int64_t winCash) {
    if (auto* hud = duel.Get()) {
        hud->EndSolo(winner, winCash);
    }
}

} // namespace RozIz::client
