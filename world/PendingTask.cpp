#include "world/PendingTask.hpp"

#include "world/TimeUtil.hpp"

#include <utility>

namespace RozIz::Libs {

void PendingTask::RunDue(std::vector<PendingTask>& tasks) {
    if (tasks.empty()) {
        return;
    }
    const std::int64_t now = TimeUtil::TimeStamp();
    std::size_t i = 0;
    while (i < tasks.size()) {
        if (tasks[i].ExecuteAtTime > now) {
            ++i;
            continue;
        }
        // Take the task out (the last one moves into its place) before running it: the
        // action may add tasks, which can move the list's storage under a running callable.
        std::function<void()> action = std::move(tasks[i].Action);
        tasks[i] = std::move(tasks.back());
        tasks.pop_back();
        if (action) {
            action();
        }
    }
}

} // namespace RozIz::Libs
