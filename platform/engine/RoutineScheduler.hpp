#pragma once

#include "platform/engine/FrameTime.hpp"
#include "platform/engine/Routine.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::engine {

class Component;

// Runs the routines of all components: starts them (to their first wait), resumes those whose
// wait is over once a frame in the routine step, and ends them. A routine stopped while it is
// running (it stops itself, or deactivates its own object) ends when it next suspends. Resuming
// steady routines allocates nothing. Main thread only.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // owner must be live and active; the Component checks that.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle routine);
    void StopAll(const Component& owner);
    [[nodiscard]] bool IsRunning(RoutineHandle routine) const;
    [[nodiscard]] std::size_t runningCount() const;

    void Step();

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        Routine routine;
        bool running = false;
        bool ended = false;
    };

    void Resume(std::size_t index, detail::RoutineFrame leaf);
    void AfterResume(std::size_t index);
    void End(Entry& entry);
    [[nodiscard]] bool Ready(const detail::RoutineWait& wait) const;
    [[nodiscard]] Entry* Find(RoutineHandle routine);

    const FrameTime& time_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

} // namespace platform::engine
