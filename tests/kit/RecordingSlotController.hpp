/*
 * Logs the one operation of the slot controller, without arguments, to a CallLog that must outlive
 * it.
 */
#pragma once

#include "messaging/upward/SlotController.hpp"
#include "tests/kit/CallLog.hpp"

namespace testkit {

class RecordingSlotController final : public messaging::upward::SlotController {
public:
    explicit RecordingSlotController(CallLog& log) : log_(log) {}

    void ChangeBgSound() override { log_.Record("ChangeBgSound"); }

private:
    CallLog& log_;
};

} // namespace testkit
