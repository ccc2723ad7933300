#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace RozIz::Libs {

// A callable due at a time stamp; a world keeps a list of them and runs the due ones at the
// start of every step.
struct PendingTask {
    // TimeUtil::TimeStamp() at or after which the task is due, ms.
    std::int64_t ExecuteAtTime = 0;
    std::function<void()> Action;

    // Runs and removes every task of `tasks` due by now, reading the clock once and only
    // when the list is not empty. Due tasks run in no set order; a task that an action adds
    // is seen in the same walk when it is already due. An exception from an action
    // propagates with that task already removed.
    static void RunDue(std::vector<PendingTask>& tasks);
};

} // namespace RozIz::Libs
