/*
 * Drives started coroutines from one vector of entries. Start runs a routine up to its first wait;
 * afterwards Step tests the wait of each entry's innermost routine and resumes it once that wait
 * is over. After a resume the entry is either closed or has its new wait stamped with the current
 * frame and time. Ending an entry marks it and, unless it is running, destroys its coroutine; the
 * vector itself shrinks at the end of Step, so an index held during a resume stays valid.
 */
#include "platform/engine/RoutineScheduler.hpp"

#include "platform/log/Log.hpp"

#include <algorithm>
#include <string>

namespace platform::engine {
namespace {

// The innermost routine of a chain of awaited routines: the one that is waiting.
detail::RoutineFrame Leaf(detail::RoutineFrame root) {
    detail::RoutineFrame leaf = root;
    while (leaf.promise().child) {
        leaf = leaf.promise().child;
    }
    return leaf;
}

} // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        End(entry);
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    // Ids start at 1, so the default handle returned for an empty routine matches no entry.
    const RoutineHandle handle{nextId_++};
    entries_.push_back({.id = handle.id, .owner = &owner, .routine = std::move(routine)});
    // Growth of entries_ moves the Entry but not the coroutine frame, so the handle passed here
    // stays good if the body starts more routines.
    Resume(entries_.size() - 1, entries_.back().routine.frame_);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    if (Entry* entry = Find(routine)) {
        End(*entry);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry.owner == &owner) {
            End(entry);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.id == routine.id && !entry.ended; });
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.ended; }));
}

void RoutineScheduler::Step() {
    // Routines started during the step suspend with this frame armed, so they are not ready.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].ended) {
            continue;
        }
        const detail::RoutineFrame leaf = Leaf(entries_[i].routine.frame_);
        if (Ready(leaf.promise().wait)) {
            Resume(i, leaf);
        }
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.ended; });
}

void RoutineScheduler::Resume(std::size_t index, detail::RoutineFrame leaf) {
    // The flag makes End leave the frame alone when the body stops itself: destroying a coroutine
    // that is not suspended is undefined.
    entries_[index].running = true;
    leaf.resume();
    // The vector may have grown while the routine ran: index again.
    entries_[index].running = false;
    AfterResume(index);
}

void RoutineScheduler::AfterResume(std::size_t index) {
    Entry& entry = entries_[index];
    if (entry.ended) {
        // Stopped while running: it has suspended now, so its frame can go.
        entry.routine.Release();
        return;
    }
    const detail::RoutineFrame leaf = Leaf(entry.routine.frame_);
    if (leaf.done()) {
        if (leaf.promise().failed) {
            platform::log::Debug("routine ended by an exception: " + leaf.promise().failure);
        }
        End(entry);
        return;
    }
    auto& wait = leaf.promise().wait;
    // An armed wait keeps its first stamp. A wait of 0.5 seconds begun at time 2.0 gets the
    // deadline 2.5.
    if (!wait.armed) {
        wait.armed = true;
        wait.frame = time_.frameCount();
        wait.deadline = time_.time() + wait.seconds;
    }
}

void RoutineScheduler::End(Entry& entry) {
    if (entry.ended) {
        return;
    }
    entry.ended = true;
    if (!entry.running) {
        entry.routine.Release();
    }
}

bool RoutineScheduler::Ready(const detail::RoutineWait& wait) const {
    // A wait armed in frame 10 is first tested in frame 11, even if its predicate is already true
    // in frame 10.
    if (!wait.armed || time_.frameCount() <= wait.frame) {
        return false;
    }
    switch (wait.kind) {
    case detail::RoutineWait::Kind::NextFrame:
        return true;
    case detail::RoutineWait::Kind::Seconds:
        return time_.Reached(wait.deadline);
    case detail::RoutineWait::Kind::Until:
        return wait.test(wait.context);
    }
    return false;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle routine) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& entry) { return entry.id == routine.id && !entry.ended; });
    return found == entries_.end() ? nullptr : &*found;
}

} // namespace platform::engine
