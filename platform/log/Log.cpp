/*
 * Sends log lines to one process-wide sink, or to standard error while that sink is empty. Capture
 * swaps in a sink that stores lines and puts the old one back when destroyed, so nested captures
 * must end in reverse order.
 */
#include "platform/log/Log.hpp"

#include <iostream>
#include <memory>
#include <mutex>
#include <utility>

namespace platform::log {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

} // namespace

void Debug(std::string_view line) {
    const std::lock_guard lock(SinkMutex());
    // The sink runs under this non-recursive lock, so it must not call Debug or SetSink itself.
    if (CurrentSink()) {
        CurrentSink()(line);
    } else {
        std::cerr << line << '\n';
    }
}

Sink SetSink(Sink sink) {
    const std::lock_guard lock(SinkMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

struct Capture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

Capture::Capture() : state_(std::make_shared<State>()) {
    // Captures the shared state, not this, so a copy of the sink can outlive the Capture.
    previous_ = SetSink([state = state_](std::string_view line) {
        const std::lock_guard lock(state->mutex);
        state->lines.emplace_back(line);
    });
}

Capture::~Capture() { SetSink(std::move(previous_)); }

std::vector<std::string> Capture::Lines() const {
    const std::lock_guard lock(state_->mutex);
    return state_->lines;
}

bool Capture::Contains(std::string_view fragment) const {
    const std::lock_guard lock(state_->mutex);
    for (const auto& line : state_->lines) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace platform::log
