/*
 * Records calls to the launcher and to the overlay windows it hands out, all in one log, so their
 * order can be checked across objects. The launcher makes its windows itself and passes them the
 * same log.
 */
#pragma once

#include "messaging/upward/MiniGameLauncher.hpp"
#include "tests/kit/CallLog.hpp"

#include <string>

namespace testkit {

class RecordingMiniGameWindow final : public messaging::upward::MiniGameWindow {
public:
    RecordingMiniGameWindow(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}

    // The name tells the windows apart: showing the first overlay reads "miniPokerCtl.Show()".
    void Show() override { log_.Record(name_ + ".Show"); }

private:
    CallLog& log_;
    std::string name_;
};

// The launcher with its three overlays present; a test resets one to make it missing.
class RecordingMiniGameLauncher final : public messaging::upward::MiniGameLauncher {
public:
    // The windows are given the parameter and not log_, because members are initialised in the
    // order they are declared and log_ comes last.
    explicit RecordingMiniGameLauncher(CallLog& log)
        : miniPoker(std::make_shared<RecordingMiniGameWindow>(log, "miniPokerCtl")),
          miniSlot2(std::make_shared<RecordingMiniGameWindow>(log, "miniSlot2Ctl")),
          miniSlot(std::make_shared<RecordingMiniGameWindow>(log, "miniSlotCtl")),
          log_(log) {}

    std::shared_ptr<RecordingMiniGameWindow> miniPoker;
    std::shared_ptr<RecordingMiniGameWindow> miniSlot2;
    std::shared_ptr<RecordingMiniGameWindow> miniSlot;

    void ShowBtnMiniGameTx(bool active) override { log_.Record("ShowBtnMiniGameTx", active); }
    void ActiveTaiXiuScript(bool active) override { log_.Record("ActiveTaiXiuScript", active); }
    void ShowTaiXiu(bool active) override { log_.Record("ShowTaiXiu", active); }
    // Hands out the shared window, or a null pointer once the test has reset the member, and logs
    // nothing.
    [[nodiscard]] std::shared_ptr<messaging::upward::MiniGameWindow> miniPokerCtl() override { return miniPoker; }
    [[nodiscard]] std::shared_ptr<messaging::upward::MiniGameWindow> miniSlot2Ctl() override { return miniSlot2; }
    [[nodiscard]] std::shared_ptr<messaging::upward::MiniGameWindow> miniSlotCtl() override { return miniSlot; }

private:
    CallLog& log_;
};

} // namespace testkit
