// GM: the counting labels.
#include "shell/core/GM.hpp"

#include "platform/engine/Engine.hpp"
#include "shell/core/CountingText.hpp"

#include <cmath>

namespace RozIz::client {

using platform::engine::FrameTime;
using platform::engine::NextFrame;
using platform::engine::Routine;
using platform::engine::WaitSeconds;

// Runs a label's number from one amount to another: after the delay it writes a blended value each
// frame, and once the time is up or the blend reaches the target it writes the final text. The
// label is looked up through its handle before each write, so destroying it midway only skips the
// writes.
Routine GM::TweenTextValue(platform::engine::Handle<platform::ui::Text> txt, std::int64_t fromNum, std::int64_t toNum,
                           float tweenTime, float delay, bool formatK) {
    // The engine outlives every routine; the manager may not, so it is not touched below.
    const FrameTime& time = engine().time();
    if (delay > 0.0f) {
        co_await WaitSeconds(delay);
    }
    // A zero, negative, infinite or NaN duration goes straight to the final text, so the division
    // below has a positive divisor.
    if (std::isfinite(tweenTime) && tweenTime > 0.0f) {
        const double start = time.time();
        for (;;) {
            co_await NextFrame();
            // With start 10 and tweenTime 2, a frame at 10.5 gives 0.25.
            const double fraction = (time.time() - start) / tweenTime;
            const std::int64_t shown = shell::core::BlendAmount(fromNum, toNum, fraction);
            if (time.Reached(start + tweenTime) || shown == toNum) {
                break;
            }
            if (auto* label = txt.Get()) {
                label->SetText(shell::core::CountingText(shown, formatK));
            }
        }
    }
    if (auto* label = txt.Get()) {
        label->SetText(shell::core::FinalCountText(toNum, formatK));
    }
}

} // namespace RozIz::client
