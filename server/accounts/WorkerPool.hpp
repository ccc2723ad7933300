#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace server::accounts {

// A few threads for slow work (password hashing: Argon2id takes a tenth of a second by
// design), whose results come back to the main loop. The work runs on a worker; its
// completion runs on the thread that calls DeliverFinished, after the work has ended, in the
// order the work ended. Work must touch only what is safe from any thread (the account
// store, its own copies); completions may touch what belongs to the main loop.
//
// Stop (and destruction) waits for the work under way and drops the queued work and the
// undelivered completions without running them: the server is stopping, nobody waits for
// them. Submit, DeliverFinished and Stop: one thread (the main loop).
class WorkerPool {
public:
    // threads: at least 1.
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs work on a worker, then done with its result on the delivering thread; done gets
    // nothing when the work threw (what it threw is logged).
    template <class Result>
    void Submit(std::function<Result()> work, std::function<void(std::optional<Result>)> done) {
        auto result = std::make_shared<std::optional<Result>>();
        Enqueue([result, work = std::move(work)] { *result = work(); },
                [result, done = std::move(done)] { done(std::move(*result)); });
    }

    // Runs the completions of the work that has ended; how many ran.
    std::size_t DeliverFinished();
    // Work submitted whose completion has not run yet.
    [[nodiscard]] std::size_t Pending() const { return pending_; }
    void Stop();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    void Enqueue(std::function<void()> work, std::function<void()> done);
    void Work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> queued_;
    std::vector<std::function<void()>> finished_;
    std::size_t pending_ = 0; // main loop only
    std::vector<std::jthread> workers_;
};

} // namespace server::accounts
