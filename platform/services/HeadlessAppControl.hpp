#pragma once

#include "platform/services/AppControl.hpp"

namespace platform::services {

// The switches without a window: each one is only recorded, for the headless frame loop and
// for tests to read.
class HeadlessAppControl final : public AppControl {
public:
    void SetKeepAwake(bool on) override { keepAwake_ = on; }
    [[nodiscard]] bool KeepAwake() const override { return keepAwake_; }
    void SetRunInBackground(bool on) override { runInBackground_ = on; }
    [[nodiscard]] bool RunInBackground() const override { return runInBackground_; }
    void RequestQuit() override { quitRequested_ = true; }
    [[nodiscard]] bool QuitRequested() const override { return quitRequested_; }

private:
    bool keepAwake_ = false;
    bool runInBackground_ = false;
    bool quitRequested_ = false;
};

} // namespace platform::services
