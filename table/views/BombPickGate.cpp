#include "table/views/BombPickGate.hpp"

#include "platform/engine/Component.hpp"

#include <utility>

namespace table::views {
namespace {

// Counts a pick while it lives in the routine's frame; the frame goes however the routine ends.
class RunningPick {
public:
    explicit RunningPick(std::shared_ptr<int> running) : running_(std::move(running)) { ++*running_; }
    ~RunningPick() { --*running_; }
    RunningPick(const RunningPick&) = delete;
    RunningPick& operator=(const RunningPick&) = delete;

private:
    std::shared_ptr<int> running_;
};

} // namespace

bool BombPickGate::Start(platform::engine::Component& host, platform::engine::Routine pick) {
    if (!pick.Valid()) {
        return false;
    }
    // The routine runs to its first wait here, counting itself; a host that cannot run it
    // (inactive) drops it unstarted and uncounted.
    host.StartRoutine(Guarded(std::move(pick), running_));
    return *running_ > 0;
}

platform::engine::Routine BombPickGate::Guarded(platform::engine::Routine pick, std::shared_ptr<int> running) {
    const RunningPick counted(std::move(running));
    co_await std::move(pick);
}

} // namespace table::views
