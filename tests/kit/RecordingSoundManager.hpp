/*
 * Logs the sounds asked for under a "sound." prefix and keeps the on/off setting as plain state.
 */
#pragma once

#include "messaging/upward/SoundManager.hpp"
#include "tests/kit/CallLog.hpp"

namespace testkit {

class RecordingSoundManager final : public messaging::upward::SoundManager {
public:
    explicit RecordingSoundManager(CallLog& log) : log_(log) {}

    bool enabled = true;

    [[nodiscard]] bool soundEnable() const override { return enabled; }
    // Leaves no line in the log; a test checks it through the member.
    void setSoundEnable(bool enable) override { enabled = enable; }
    // Like the other sounds, logged even while enabled is false, so a line shows that the caller
    // asked, whatever the setting.
    void Gun() override { log_.Record("sound.Gun"); }
    void PlayerJoin() override { log_.Record("sound.PlayerJoin"); }
    void PlayerLeft() override { log_.Record("sound.PlayerLeft"); }
    void MermaidDie() override { log_.Record("sound.MermaidDie"); }
    void CaThanTaiDie() override { log_.Record("sound.CaThanTaiDie"); }
    void BombDie() override { log_.Record("sound.BombDie"); }
    void Click() override { log_.Record("sound.Click"); }
    void ChangeMusic(bool active) override { log_.Record("sound.ChangeMusic", active); }

private:
    CallLog& log_;
};

} // namespace testkit
