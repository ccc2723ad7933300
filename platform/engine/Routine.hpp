#pragma once

#include "platform/engine/AsyncOp.hpp"

#include <coroutine>
#include <cstdint>
#include <string>
#include <utility>

// Routines: C++20 coroutines that a component starts and the frame loop resumes.
//
//   Routine Fade() {
//       co_await WaitSeconds(0.5f);
//       co_await NextFrame();
//       co_await WaitUntil([this] { return ready; });
//       co_await download;          // an AsyncHandle<T>
//       co_await Blink(3);          // another routine, run to its end
//   }
//   StartRoutine(Fade());
//
// Every wait resumes in a later frame than the one it began in, never the same frame. Write
// routines as member or free functions with parameters taken by value: a lambda's captures
// live in the lambda, not in the routine, and are gone when it resumes.
namespace platform::engine {

// Resumes in the first frame whose time is at least the current time plus seconds (game time,
// the clamped frame time); 0 or less means the next frame.
struct WaitSeconds {
    float seconds = 0.0f;
};

// Resumes in the next frame.
struct NextFrame {};

// Resumes in the first later frame in which pred() is true; pred is called once per frame in
// the routine step and is kept inside the routine.
template <class Pred>
struct WaitUntil {
    Pred pred;
};
template <class Pred>
WaitUntil(Pred) -> WaitUntil<Pred>;

class Routine;

namespace detail {

// What a suspended routine waits for. Set by the awaitable, armed by the scheduler at the
// frame and time it suspended.
struct RoutineWait {
    enum class Kind : std::uint8_t { NextFrame, Seconds, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    bool (*test)(void* context) = nullptr;
    void* context = nullptr;
    bool armed = false;
    std::uint64_t frame = 0;
    double deadline = 0.0;
};

struct RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

struct WaitAwaiter {
    RoutineWait wait;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineFrame frame) const noexcept;
    void await_resume() const noexcept {}
};

template <class Pred>
struct UntilAwaiter {
    Pred pred;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineFrame frame) noexcept;
    void await_resume() const noexcept {}
    static bool Test(void* self) { return static_cast<UntilAwaiter*>(self)->pred(); }
};

template <class T>
struct AsyncAwaiter {
    AsyncHandle<T> op;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineFrame frame) noexcept;
    void await_resume() const noexcept {}
    // A null operation counts as done.
    static bool Test(void* self) {
        const auto& op = static_cast<AsyncAwaiter*>(self)->op;
        return op == nullptr || op->IsDone();
    }
};

// Runs another routine in place: the awaiting routine continues when it ends.
struct ChildAwaiter {
    Routine& child;
    [[nodiscard]] bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(RoutineFrame frame) noexcept;
    void await_resume() const noexcept {}
};

struct FinalAwaiter {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(RoutineFrame frame) noexcept;
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    RoutineWait wait;
    // The routine this one awaits, and the one awaiting this one.
    RoutineFrame child;
    RoutineFrame parent;
    // Set when the body ended by an exception; the whole chain then ends.
    bool failed = false;
    std::string failure;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;

    WaitAwaiter await_transform(WaitSeconds seconds) const noexcept;
    WaitAwaiter await_transform(NextFrame) const noexcept;
    template <class Pred>
    UntilAwaiter<Pred> await_transform(WaitUntil<Pred> until) const {
        return {std::move(until.pred)};
    }
    template <class T>
    AsyncAwaiter<T> await_transform(AsyncHandle<T> op) const noexcept {
        return {std::move(op)};
    }
    ChildAwaiter await_transform(Routine&& awaited) const noexcept;
};

} // namespace detail

// The coroutine type of a routine. Move-only; owns the coroutine until a scheduler takes it.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(frame_); }

private:
    friend struct detail::RoutinePromise;
    friend struct detail::ChildAwaiter;
    friend class RoutineScheduler;

    explicit Routine(detail::RoutineFrame frame) : frame_(frame) {}
    void Release() {
        if (frame_) {
            frame_.destroy();
            frame_ = {};
        }
    }

    detail::RoutineFrame frame_;
};

// Names one started routine; reads as not running once it ended or was stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {

template <class Pred>
void UntilAwaiter<Pred>::await_suspend(RoutineFrame frame) noexcept {
    frame.promise().wait = {.kind = RoutineWait::Kind::Until, .test = &UntilAwaiter::Test, .context = this};
}

template <class T>
void AsyncAwaiter<T>::await_suspend(RoutineFrame frame) noexcept {
    frame.promise().wait = {.kind = RoutineWait::Kind::Until, .test = &AsyncAwaiter::Test, .context = this};
}

} // namespace detail

} // namespace platform::engine
