// The world's two deferral queues: timed tasks run at the start of a step, and background
// results delivered on the stepping thread.
#include "world/PendingTask.hpp"
#include "world/TaskRunner.hpp"
#include "world/TimeUtil.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace RozIz::Libs {
namespace {

// Drives TimeUtil from a settable stamp and counts how often it is read.
class ManualClockTest : public ::testing::Test {
protected:
    // The clock lambda captures this fixture, so it must be taken out again before the fixture is
    // destroyed. SetClock hands back the clock it replaces, and that is kept for TearDown.
    void SetUp() override {
        previous_ = TimeUtil::SetClock([this] {
            ++reads;
            return now;
        });
    }
    void TearDown() override { TimeUtil::SetClock(previous_); }

    std::int64_t now = 1000;
    int reads = 0;

private:
    TimeUtil::Clock previous_;
};

using PendingTaskTest = ManualClockTest;

// The due test is inclusive: at 1000 the task stamped 1000 runs and the one stamped 1001 stays in
// the list, until the clock itself reads 1001.
TEST_F(PendingTaskTest, ATaskDueNowRunsAndOneAMillisecondLaterWaits) {
    std::vector<std::string> ran;
    std::vector<PendingTask> tasks;
    tasks.push_back({.ExecuteAtTime = 1000, .Action = [&] { ran.emplace_back("now"); }});
    tasks.push_back({.ExecuteAtTime = 1001, .Action = [&] { ran.emplace_back("later"); }});
    PendingTask::RunDue(tasks);
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    ASSERT_EQ(tasks.size(), 1U);
    EXPECT_EQ(tasks[0].ExecuteAtTime, 1001);

    now = 1001;
    PendingTask::RunDue(tasks);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "later"}));
    EXPECT_TRUE(tasks.empty());
}

TEST_F(PendingTaskTest, TwoDueTasksBothRunInOneWalk) {
    int count = 0;
    // Both elements are copies of one task and share the counter by reference, so 2 means that
    // removing the first did not skip the second.
    std::vector<PendingTask> tasks(2, PendingTask{.ExecuteAtTime = 0, .Action = [&] { ++count; }});
    PendingTask::RunDue(tasks);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(tasks.empty());
    EXPECT_EQ(reads, 1) << "the clock is read once per walk";
}

TEST_F(PendingTaskTest, AnEmptyListDoesNotReadTheClock) {
    std::vector<PendingTask> tasks;
    PendingTask::RunDue(tasks);
    EXPECT_EQ(reads, 0);
}

// A walk has to go on to entries appended behind its starting end. The late task sits after 16
// that are not due, so stopping at the old size or at the first waiting task would miss it.
TEST_F(PendingTaskTest, ATaskAddedByAnActionRunsInTheSameWalkWhenDue) {
    std::vector<std::string> ran;
    std::vector<PendingTask> tasks;
    tasks.push_back({.ExecuteAtTime = 0, .Action = [&] {
                         ran.emplace_back("first");
                         // Grows the list while this action runs.
                         for (int i = 0; i < 16; ++i) {
                             // Sixteen additions make the vector move its storage while the action
                             // is still running, so RunDue cannot rely on a reference into the
                             // list across the call.
                             tasks.push_back({.ExecuteAtTime = 5000, .Action = [] {}});
                         }
                         tasks.push_back({.ExecuteAtTime = 0, .Action = [&] { ran.emplace_back("added"); }});
                     }});
    PendingTask::RunDue(tasks);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(tasks.size(), 16U) << "the tasks not yet due stay";
}

// Removal has to come before the call or survive the throw; a failed task left in the list would
// run and fail again on the next walk.
TEST_F(PendingTaskTest, AThrowingActionIsRemovedBeforeTheErrorPropagates) {
    std::vector<PendingTask> tasks;
    tasks.push_back({.ExecuteAtTime = 0, .Action = [] { throw std::runtime_error("task failed"); }});
    EXPECT_THROW(PendingTask::RunDue(tasks), std::runtime_error);
    EXPECT_TRUE(tasks.empty());
}

// Steps Update until `done` or a deadline; the background thread needs a moment.
template <class Done>
[[nodiscard]] bool UpdateUntil(TaskRunner& runner, Done done) {
    // The steady clock is used so that a change of system time cannot shorten or stretch the wait.
    // Running out gives false, which the caller turns into a failed assertion instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        runner.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Work runs on another thread while the result callback runs inside Update, so the two vectors
// need no lock. The worker's id crosses threads and is therefore atomic.
TEST(TaskRunnerTest, ResultsArriveInOrderOnTheUpdatingThread) {
    TaskRunner runner;
    runner.Update(); // nothing queued: a no-op
    std::vector<int> results;
    std::vector<std::thread::id> threads;
    std::atomic<std::thread::id> workerThread;
    for (int i = 1; i <= 3; ++i) {
        runner.QueueAction(
            [i, &workerThread] {
                workerThread = std::this_thread::get_id();
                return std::any(i);
            },
            [&](std::any result) {
                results.push_back(std::any_cast<int>(result));
                threads.push_back(std::this_thread::get_id());
            });
    }
    ASSERT_TRUE(UpdateUntil(runner, [&] { return results.size() == 3; }));
    EXPECT_EQ(results, (std::vector<int>{1, 2, 3}));
    for (const auto& id : threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
    EXPECT_NE(workerThread.load(), std::this_thread::get_id());
}

TEST(TaskRunnerTest, AFailedActionIsRethrownOnceAndLaterResultsStillArrive) {
    TaskRunner runner;
    bool delivered = false;
    runner.QueueAction([]() -> std::any { throw std::runtime_error("job failed"); }, [](std::any) {});
    // An empty std::any is a valid result; the flag turns true just when the callback ran and got
    // no value.
    runner.QueueAction([] { return std::any(); }, [&](std::any result) { delivered = !result.has_value(); });
    int failures = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!delivered && std::chrono::steady_clock::now() < deadline) {
        // Update throws on this thread for the failed job. The loop goes on calling it, because
        // the second result must still come through after the error.
        try {
            runner.Update();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "job failed");
            ++failures;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(delivered);
    EXPECT_EQ(failures, 1);
}

// The flags are declared outside the inner block because the jobs and callbacks refer to them and
// the runner must be gone first.
TEST(TaskRunnerTest, ARunnerDroppedWithWorkInFlightNeverDelivers) {
    std::atomic<bool> started = false;
    bool delivered = false;
    {
        TaskRunner runner;
        runner.QueueAction(
            [&] {
                started = true;
                // Keeps the first job busy while the runner goes out of scope, with the second
                // queued behind it.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return std::any(1);
            },
            [&](std::any) { delivered = true; });
        runner.QueueAction([] { return std::any(2); }, [&](std::any) { delivered = true; });
        // Waits for the first job to be running; otherwise the runner could be dropped before any
        // work began.
        while (!started) {
            std::this_thread::yield();
        }
    }
    EXPECT_FALSE(delivered);
}

} // namespace
} // namespace RozIz::Libs
