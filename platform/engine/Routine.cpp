/*
 * Links coroutines into chains of parent and child through their promises. Awaiting a wait records
 * it in the promise and suspends, awaiting a routine switches straight into the child, and a child
 * that ends without failure switches back to its parent.
 */
#include "platform/engine/Routine.hpp"

#include <exception>

namespace platform::engine::detail {

void WaitAwaiter::await_suspend(RoutineFrame frame) const noexcept { frame.promise().wait = wait; }

// An empty or finished routine is passed over, because its frame must not be resumed.
bool ChildAwaiter::await_ready() const noexcept { return !child.frame_ || child.frame_.done(); }

std::coroutine_handle<> ChildAwaiter::await_suspend(RoutineFrame frame) noexcept {
    child.frame_.promise().parent = frame;
    frame.promise().child = child.frame_;
    // The child runs at once, inside the resumption of the awaiting routine.
    return child.frame_;
}

std::coroutine_handle<> FinalAwaiter::await_suspend(RoutineFrame frame) noexcept {
    auto& promise = frame.promise();
    if (promise.parent && !promise.failed) {
        const RoutineFrame parent = promise.parent;
        // Unlinked before the parent continues, so it no longer points at the finished child.
        parent.promise().child = {};
        return parent;
    }
    // A root routine, or a failed child: the scheduler sees the chain end.
    return std::noop_coroutine();
}

Routine RoutinePromise::get_return_object() noexcept { return Routine(RoutineFrame::from_promise(*this)); }

void RoutinePromise::unhandled_exception() noexcept {
    failed = true;
    try {
        // Rethrows the current exception only to sort it by type.
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown exception";
    }
}

WaitAwaiter RoutinePromise::await_transform(WaitSeconds seconds) const noexcept {
    // NaN counts as no wait.
    if (!(seconds.seconds > 0.0f)) {
        // Zero and negative waits land here as well, so they still suspend once.
        return {RoutineWait{.kind = RoutineWait::Kind::NextFrame}};
    }
    return {RoutineWait{.kind = RoutineWait::Kind::Seconds, .seconds = seconds.seconds}};
}

WaitAwaiter RoutinePromise::await_transform(NextFrame) const noexcept {
    return {RoutineWait{.kind = RoutineWait::Kind::NextFrame}};
}

ChildAwaiter RoutinePromise::await_transform(Routine&& awaited) const noexcept { return {awaited}; }

} // namespace platform::engine::detail
