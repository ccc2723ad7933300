// The worker pool on its own: work on the workers, completions on the delivering thread with
// the work's result, failures, and a stop that drops what nobody waits for any more.
#include "server/accounts/WorkerPool.hpp"

#include "AccountTestKit.hpp"
#include "platform/log/Log.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace server::accounts {
namespace {

// The completions push into a plain vector with no lock. That is sound only because they run on
// this thread, inside the delivering call, which the check in the completion confirms.
TEST(WorkerPool, WorkRunsOnTheWorkersAndItsResultComesBackOnTheDeliveringThread) {
    WorkerPool pool(2);
    const auto self = std::this_thread::get_id();
    std::vector<int> results;
    std::atomic<bool> offThread{true};
    for (int i = 0; i < 10; ++i) {
        pool.Submit<int>(
            [i, self, &offThread] {
                offThread = offThread && std::this_thread::get_id() != self;
                return i * i;
            },
            [&results, self](std::optional<int> result) {
                EXPECT_EQ(std::this_thread::get_id(), self);
                // A job that failed would add -1, which is no square, so the comparison below
                // would catch it.
                results.push_back(result.value_or(-1));
            });
    }
    // All ten still count even if the workers have finished some by now, because a job stays
    // pending until its completion has been delivered.
    EXPECT_EQ(pool.Pending(), 10U);
    ASSERT_TRUE(testkit::DeliverUntil(pool, [&] { return results.size() == 10; }));
    EXPECT_TRUE(offThread);
    // Two workers may finish in any order. Sorted, the squares 0, 1, 4 up to 81 stand at their own
    // index again.
    std::ranges::sort(results);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(results[static_cast<std::size_t>(i)], i * i);
    }
    EXPECT_EQ(pool.Pending(), 0U);
}

TEST(WorkerPool, TheWorkersRunAtOnce) {
    WorkerPool pool(2);
    // Each job waits (a while at most) for the other to start: both see it only when two
    // workers run them at the same time.
    std::atomic<int> arrived{0};
    const auto meet = [&arrived] {
        ++arrived;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (arrived < 2 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        // With a single worker the first job would give up with arrived at 1 and return false, and
        // the second would then see 2, so met would end at 1.
        return arrived == 2;
    };
    int met = 0;
    for (int i = 0; i < 2; ++i) {
        pool.Submit<bool>(meet, [&met](std::optional<bool> result) { met += result.value_or(false) ? 1 : 0; });
    }
    ASSERT_TRUE(testkit::DeliverUntil(pool, [&] { return pool.Pending() == 0; }));
    EXPECT_EQ(met, 2);
}

TEST(WorkerPool, WorkThatThrowsGivesItsCompletionNothingAndIsLogged) {
    platform::log::Capture log;
    WorkerPool pool(1);
    // The outer optional tells whether the completion ran, the inner one what it was given. A
    // single optional could not tell "not delivered yet" from "delivered with nothing".
    std::optional<std::optional<int>> seen;
    pool.Submit<int>([]() -> int { throw std::runtime_error("disk on fire"); },
                     [&seen](std::optional<int> result) { seen = result; });
    ASSERT_TRUE(testkit::DeliverUntil(pool, [&] { return seen.has_value(); }));
    EXPECT_FALSE(seen->has_value());
    EXPECT_TRUE(log.Contains("workers: work failed: disk on fire"));
}

TEST(WorkerPool, StopWaitsForTheWorkUnderWayAndDropsTheRest) {
    // With one worker, the first job keeps the five behind it in the queue for as long as it
    // spins.
    WorkerPool pool(1);
    std::latch started(1);
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    int completions = 0;
    pool.Submit<int>(
        [&] {
            started.count_down();
            while (!release) {
                std::this_thread::yield();
            }
            return ++ran;
        },
        [&completions](std::optional<int>) { ++completions; });
    for (int i = 0; i < 5; ++i) {
        pool.Submit<int>([&ran] { return ++ran; }, [&completions](std::optional<int>) { ++completions; });
    }
    // Without this wait, Stop could find the first job still queued and drop it too, and ran would
    // be 0.
    started.wait();
    // Stop blocks this thread until the running job ends, so the release has to come from another
    // one.
    std::thread releaser([&release] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    pool.Stop();
    releaser.join();
    EXPECT_EQ(ran, 1) << "the queued work never ran";
    EXPECT_EQ(pool.DeliverFinished(), 0U) << "and no completion runs after the stop";
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(pool.Pending(), 0U);
}

} // namespace
} // namespace server::accounts
