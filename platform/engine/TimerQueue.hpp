#pragma once

#include "platform/engine/FrameTime.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

class Component;

// Delayed and repeating calls of components, by name. A timer made in frame N first fires in
// frame N+1 at the earliest: in the first frame whose game time reaches its due time. A
// repeating one is then due interval later (one call per frame at most; an interval of 0 or
// less fires every frame). Timers ignore activation and end only when cancelled or when their
// component is destroyed. Firing steady timers allocates nothing. Main thread only.
class TimerQueue {
public:
    explicit TimerQueue(const FrameTime& time) : time_(time) {}

    // intervalSeconds < 0: call once.
    void Add(const Component& owner, std::string_view name, double delaySeconds, double intervalSeconds,
             std::function<void()> call);
    // Every timer of owner with this name.
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    [[nodiscard]] bool IsPending(const Component& owner, std::string_view name) const;
    [[nodiscard]] std::size_t pendingCount() const;

    void Step();

private:
    struct Timer {
        const Component* owner = nullptr;
        std::string name;
        double due = 0.0;
        double interval = -1.0;
        std::uint64_t frame = 0;
        std::function<void()> call;
        bool cancelled = false;
    };

    const FrameTime& time_;
    std::vector<Timer> timers_;
};

} // namespace platform::engine
