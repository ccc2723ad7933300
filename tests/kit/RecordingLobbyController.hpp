/*
 * Logs what reaches the lobby under a "lobby." prefix, so that its UpdateJackpot and ChangeMusic
 * are not taken for those of the table or the sound manager in the same log.
 */
#pragma once

#include "messaging/upward/LobbyController.hpp"
#include "tests/kit/CallLog.hpp"

namespace testkit {

class RecordingLobbyController final : public messaging::upward::LobbyController {
public:
    explicit RecordingLobbyController(CallLog& log) : log_(log) {}

    void UpdateJackpot(const Kestrum::NodeRef& jackpots) override {
        log_.Record("lobby.UpdateJackpot", jackpots.ToString());
    }
    void SoundClick() override { log_.Record("lobby.SoundClick"); }
    void ChangeMusic(bool active) override { log_.Record("lobby.ChangeMusic", active); }
    void PlayGame(std::int32_t blindIndex) override { log_.Record("lobby.PlayGame", blindIndex); }

private:
    // Not owned; it must outlive this controller.
    CallLog& log_;
};

} // namespace testkit
