/*
 * Logs each call with its arguments in the order they were passed and keeps no state.
 */
#pragma once

#include "messaging/upward/TaiXiuController.hpp"
#include "tests/kit/CallLog.hpp"

namespace testkit {

class RecordingTaiXiuController final : public messaging::upward::TaiXiuController {
public:
    explicit RecordingTaiXiuController(CallLog& log) : log_(log) {}

    void TX0(std::int64_t currentCash, std::int64_t cashGain, std::int64_t refund) override {
        // The three amounts are told apart by position alone: 100, 20 and 5 read "TX0(100,20,5)".
        log_.Record("TX0", currentCash, cashGain, refund);
    }
    void UpdatePlayerCashWhenServer(std::int64_t cash) override { log_.Record("UpdatePlayerCashWhenServer", cash); }
    void ScrollChat(float seconds) override { log_.Record("ScrollChat", seconds); }

private:
    CallLog& log_;
};

} // namespace testkit
