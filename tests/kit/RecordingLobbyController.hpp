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

private:
    CallLog& log_;
};

} // namespace testkit
