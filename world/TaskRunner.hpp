#pragma once

#include <any>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace RozIz::Libs {

// Runs work off the world's thread and hands each result back to a callback that runs on
// the thread stepping the world, inside Update. One per world. The background thread starts
// with the first QueueAction, so a world that never queues work starts none.
//
// Destruction waits for the job in progress, drops jobs not yet started, and never runs a
// delivery: results that arrive after the world is gone are discarded.
class TaskRunner {
public:
    // Background work; its result is any value, possibly empty.
    using TaskAction = std::function<std::any()>;
    using Callback = std::function<void(std::any)>;

    TaskRunner() = default;
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // Any thread. Returns at once; `action` runs in the background, then a delivery calling
    // `cb` with its result is queued for Update. An exception thrown by `action` is queued
    // instead and rethrown by the Update that delivers it.
    void QueueAction(TaskAction action, Callback cb);

    // The world's thread. Runs the queued deliveries in order, holding the queue's lock, and
    // removes them. When one throws, it and those before it are removed and the exception
    // propagates; the rest wait for the next Update. A delivery must not call Update.
    void Update();

private:
    void RunJobs(const std::stop_token& stop);

    std::mutex deliveriesLock_;
    std::vector<std::function<void()>> deliveries_;

    std::mutex jobsLock_;
    std::condition_variable_any jobsReady_;
    std::deque<std::function<void()>> jobs_;
    // Last member: its destructor stops and joins the thread first, while the queues the
    // thread uses still exist.
    std::jthread worker_;
};

} // namespace RozIz::Libs
