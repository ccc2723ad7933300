#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace shell::core {

// The listeners of one kind of news, called in the order they subscribed. A listener stays
// while its Subscription lives, so a screen that keeps the subscription as a member is never
// called once destroyed. The event outlives every subscription to it (the shell's events are
// static). Main thread only.
template <class Signature>
class Event;

template <class Result, class... Args>
class Event<Result(Args...)> {
public:
    using Listener = std::function<Result(Args...)>;

    // Ends its listener's subscription when destroyed or reassigned. Move-only.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept
            : event_(std::exchange(other.event_, nullptr)), id_(std::exchange(other.id_, 0)) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                End();
                event_ = std::exchange(other.event_, nullptr);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { End(); }

        [[nodiscard]] bool Active() const { return event_ != nullptr; }

    private:
        friend class Event;
        Subscription(Event& event, std::uint64_t id) : event_(&event), id_(id) {}
        void End() {
            if (event_ != nullptr) {
                event_->listeners_.erase(id_);
                event_ = nullptr;
            }
        }

        Event* event_ = nullptr;
        std::uint64_t id_ = 0;
    };

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // An empty listener gives an empty subscription.
    [[nodiscard]] Subscription Add(Listener listener) {
        if (!listener) {
            return {};
        }
        const std::uint64_t id = nextId_++;
        listeners_.emplace(id, std::move(listener));
        return Subscription(*this, id);
    }

    [[nodiscard]] bool HasListeners() const { return !listeners_.empty(); }

    // Calls every listener subscribed when the raise begins; one whose subscription ends
    // during the raise is not called after that. Listeners' results are not combined.
    void Raise(Args... args) {
        std::vector<std::uint64_t> ids;
        ids.reserve(listeners_.size());
        for (const auto& entry : listeners_) {
            ids.push_back(entry.first);
        }
        for (const std::uint64_t id : ids) {
            const auto found = listeners_.find(id);
            if (found != listeners_.end()) {
                // A copy: the listener may end its own subscription while it runs.
                const Listener listener = found->second;
                listener(args...);
            }
        }
    }

private:
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Listener> listeners_;
};

} // namespace shell::core
