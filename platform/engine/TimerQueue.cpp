/*
 * Runs named delayed and repeating calls against the game clock. Add appends to timers_, Step
 * fires what is due, and cancelling only sets a flag, so entries keep their index until Step
 * erases them at its end. This lets a running call add or cancel timers while Step is still
 * walking the vector.
 */
#include "platform/engine/TimerQueue.hpp"

#include <algorithm>
#include <cmath>

namespace platform::engine {
namespace {

double SaneSeconds(double seconds) { return std::isfinite(seconds) ? seconds : 0.0; }

} // namespace

void TimerQueue::Add(const Component& owner, std::string_view name, double delaySeconds, double intervalSeconds,
                     std::function<void()> call) {
    if (!call) {
        return;
    }
    // A NaN interval becomes 0 and so repeats every frame; a negative one, even minus infinity,
    // stays a single call.
    const double interval = std::isnan(intervalSeconds) ? 0.0 : intervalSeconds;
    timers_.push_back({.owner = &owner,
                       .name = std::string(name),
                       .due = time_.time() + SaneSeconds(delaySeconds),
                       .interval = interval,
                       .frame = time_.frameCount(),
                       .call = std::move(call)});
}

void TimerQueue::Cancel(const Component& owner, std::string_view name) {
    for (auto& timer : timers_) {
        if (timer.owner == &owner && timer.name == name) {
            timer.cancelled = true;
        }
    }
}

void TimerQueue::CancelAll(const Component& owner) {
    for (auto& timer : timers_) {
        if (timer.owner == &owner) {
            timer.cancelled = true;
        }
    }
}

bool TimerQueue::IsPending(const Component& owner, std::string_view name) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& timer) {
        return !timer.cancelled && timer.owner == &owner && timer.name == name;
    });
}

std::size_t TimerQueue::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& timer) { return !timer.cancelled; }));
}

void TimerQueue::Step() {
    const std::uint64_t frame = time_.frameCount();
    // Timers added by a call land past the end and were made this frame: they wait.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = timers_[i];
        if (timer.cancelled || timer.frame >= frame || !time_.Reached(timer.due)) {
            continue;
        }
        const bool repeating = timer.interval >= 0.0;
        if (repeating) {
            // The next due time counts from the old one, so late frames cause no drift. With due
            // 1.0 and interval 0.5, a frame at 2.2 fires once and sets 1.5; the next two frames
            // fire as well, which brings due to 2.5.
            timer.due = timer.interval > 0.0 ? timer.due + timer.interval : time_.time();
        } else {
            // Marked before the call runs, so inside it the name is no longer pending and can be
            // added again.
            timer.cancelled = true;
        }
        // The call may add timers (the vector may move) or cancel this one: run it from here.
        auto call = std::move(timer.call);
        call();
        if (repeating && !timers_[i].cancelled) {
            timers_[i].call = std::move(call);
        }
    }
    std::erase_if(timers_, [](const Timer& timer) { return timer.cancelled; });
}

} // namespace platform::engine
