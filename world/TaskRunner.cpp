/*
 * Passes work through two queues with a lock each: jobs_ leads to the worker thread, deliveries_
 * leads back to the caller of Update. A job turns its action's result or exception into a
 * delivery, so a throwing action does not end the worker.
 */
#include "world/TaskRunner.hpp"

#include <exception>
#include <utility>

namespace RozIz::Libs {

void TaskRunner::QueueAction(TaskAction action, Callback cb) {
    auto job = [this, action = std::move(action), cb = std::move(cb)]() mutable {
        std::function<void()> delivery;
        try {
            // The action runs here, on the worker; only the callback waits for Update.
            delivery = [cb = std::move(cb), result = action()]() mutable { cb(std::move(result)); };
        } catch (...) {
            delivery = [error = std::current_exception()] { std::rethrow_exception(error); };
        }
        // Locked after the action has finished, so a slow action does not hold up Update.
        const std::scoped_lock lock(deliveriesLock_);
        deliveries_.push_back(std::move(delivery));
    };
    const std::scoped_lock lock(jobsLock_);
    jobs_.push_back(std::move(job));
    // Checked under jobsLock_, so two first calls at once cannot both start a thread.
    if (!worker_.joinable()) {
        worker_ = std::jthread([this](const std::stop_token& stop) { RunJobs(stop); });
    }
    jobsReady_.notify_one();
}

void TaskRunner::RunJobs(const std::stop_token& stop) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(jobsLock_);
            jobsReady_.wait(lock, stop, [this] { return !jobs_.empty(); });
            if (stop.stop_requested()) {
                return; // jobs not yet started are dropped with the runner
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run with jobsLock_ released, so QueueAction can add jobs meanwhile.
        job();
    }
}

void TaskRunner::Update() {
    const std::scoped_lock lock(deliveriesLock_);
    const std::size_t count = deliveries_.size();
    std::size_t done = 0;
    try {
        while (done < count) {
            // Counted before the call: a delivery that throws is not run again.
            ++done;
            deliveries_[done - 1]();
        }
    } catch (...) {
        // If the second of five deliveries throws, done is 2 and three remain.
        deliveries_.erase(deliveries_.begin(), deliveries_.begin() + static_cast<std::ptrdiff_t>(done));
        throw;
    }
    deliveries_.erase(deliveries_.begin(), deliveries_.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace RozIz::Libs
