#include "server/accounts/WorkerPool.hpp"

#include "platform/log/Guarded.hpp"

#include <algorithm>

namespace server::accounts {

WorkerPool::WorkerPool(std::size_t threads) {
    for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) {
        workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::Enqueue(std::function<void()> work, std::function<void()> done) {
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back(Job{std::move(work), std::move(done)});
    }
    ++pending_;
    wake_.notify_one();
}

std::size_t WorkerPool::DeliverFinished() {
    std::vector<std::function<void()>> ready;
    {
        const std::lock_guard lock(mutex_);
        ready.swap(finished_);
    }
    for (auto& done : ready) {
        --pending_;
        // A completion that throws must not take the ones after it along.
        platform::log::RunGuarded("workers: completion", done);
    }
    return ready.size();
}

void WorkerPool::Stop() {
    for (auto& worker : workers_) {
        worker.request_stop();
    }
    workers_.clear(); // joins: each ends after the work it is on
    const std::lock_guard lock(mutex_);
    queued_.clear();
    finished_.clear();
    pending_ = 0;
}

void WorkerPool::Work(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // Asked to stop, the queued work stays where it is: Stop drops it.
            if (!wake_.wait(lock, stop, [this] { return !queued_.empty(); }) || stop.stop_requested()) {
                return;
            }
            job = std::move(queued_.front());
            queued_.pop_front();
        }
        platform::log::RunGuarded("workers: work", job.work);
        job.work = nullptr; // what it holds goes here, on the worker
        const std::lock_guard lock(mutex_);
        finished_.push_back(std::move(job.done));
    }
}

} // namespace server::accounts
