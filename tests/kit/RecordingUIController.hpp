/*
 * Logs the messages meant for the player and the reset of the idle time, without showing or timing
 * anything.
 */
#pragma once

#include "messaging/upward/UIController.hpp"
#include "tests/kit/CallLog.hpp"

namespace testkit {

class RecordingUIController final : public messaging::upward::UIController {
public:
    explicit RecordingUIController(CallLog& log) : log_(log) {}

    void ShowConfirm(std::string_view type, const std::string& message) override {
        log_.Record("ShowConfirm", type, message);
    }
    // The flag is written as a word: a centred "hi" reads "Alert(hi,true)".
    void Alert(const std::string& text, bool center) override { log_.Record("Alert", text, center); }
    void ShowToast(const std::string& text, float seconds) override { log_.Record("ShowToast", text, seconds); }
    void JackpotSlot(const std::string& text) override { log_.Record("JackpotSlot", text); }
    void ResetAfkTime() override { log_.Record("ResetAfkTime"); }

private:
    CallLog& log_;
};

} // namespace testkit
