/*
 * Logs balance changes and invite queries under a "GM." prefix, which keeps its ChangeBalance
 * apart from the table controller's in a shared log.
 */
#pragma once

#include "messaging/upward/GM.hpp"
#include "tests/kit/CallLog.hpp"

namespace testkit {

class RecordingGM final : public messaging::upward::GM {
public:
    explicit RecordingGM(CallLog& log) : log_(log) {}

    bool inviteEnable = true;

    void ChangeBalance(std::int64_t amount, const std::string& reason) override {
        log_.Record("GM.ChangeBalance", amount, reason);
    }
    [[nodiscard]] bool GetInviteEnable() override {
        // The query itself is logged, so asking adds a line too.
        log_.Record("GM.GetInviteEnable");
        return inviteEnable;
    }

private:
    CallLog& log_;
};

} // namespace testkit
