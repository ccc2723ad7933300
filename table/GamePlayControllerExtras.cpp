// GamePlayController: the calls the chat, the jackpot label, the new-wave banner and the
// power-ups answer; each finds nothing to do while its part is gone.
#include "table/GamePlayController.hpp"

namespace RozIz::client {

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

} // namespace RozIz::client
