#pragma once

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Argument.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::ui {

// A call wired in scene data: a named operation of a component, with one constant argument or
// the event's own value. The scene loader resolves the method and converts the argument.
struct PersistentCall {
    engine::Handle<engine::Component> target;
    std::string method;
    Argument argument;
    // Pass the event's value (a toggle's state, a slider's value) instead of argument.
    bool passEventValue = false;
    std::function<void(engine::Component&, const Argument&)> invoke;
};

// The event's value as an argument; nothing for values a wired call cannot take.
template <class T>
[[nodiscard]] Argument SingleArgument(const T& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, bool> || std::is_same_v<Plain, int> || std::is_same_v<Plain, float>) {
        return value;
    } else if constexpr (std::is_convertible_v<const Plain&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return std::monostate{};
    }
}

template <class... Args>
[[nodiscard]] Argument EventArgument(const Args&... args) {
    if constexpr (sizeof...(Args) == 1) {
        return SingleArgument(args...);
    } else {
        return std::monostate{};
    }
}

// What a widget tells (a click, a new value): the calls wired in scene data run first, in
// file order, then the listeners added in code, in the order added. Listeners may be added or
// removed while the event runs; one added then first hears the next Invoke. RemoveAllListeners
// clears only listeners added in code. A copy (Instantiate) keeps the wired calls, pointed at
// the copied tree by Remap, and none of the code listeners, whose captures belong to the
// original. A wired call whose target is destroyed is skipped. Main thread only.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint32_t;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : persistent_(other.persistent_) {}
    UiEvent& operator=(const UiEvent& other) {
        persistent_ = other.persistent_;
        listeners_.clear();
        return *this;
    }

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.push_back(std::make_unique<Entry>(Entry{id, std::move(listener)}));
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto& entry : listeners_) {
            if (entry->id == id) {
                entry->removed = true;
            }
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : listeners_) {
            entry->removed = true;
        }
        Compact();
    }
    [[nodiscard]] std::size_t listenerCount() const {
        std::size_t live = 0;
        for (const auto& entry : listeners_) {
            live += entry->removed ? 0 : 1;
        }
        return live;
    }

    void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }

    void Invoke(Args... args) {
        ++depth_;
        for (std::size_t i = 0; i < persistent_.size(); ++i) {
            const PersistentCall& call = persistent_[i];
            if (engine::Component* target = call.target.Get()) {
                call.invoke(*target, call.passEventValue ? EventArgument(args...) : call.argument);
            }
        }
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
            // Entries do not move when listeners are added, and a removed one stays until the
            // outermost Invoke ends, so a listener is never moved or destroyed while it runs.
            Entry& entry = *listeners_[i];
            if (!entry.removed && entry.call) {
                entry.call(args...);
            }
        }
        --depth_;
        Compact();
    }

    void Remap(const engine::CloneMap& copies) {
        for (PersistentCall& call : persistent_) {
            call.target = copies.Remap(call.target);
        }
    }

private:
    struct Entry {
        ListenerId id = 0;
        Listener call;
        bool removed = false;
    };

    void Compact() {
        if (depth_ == 0) {
            std::erase_if(listeners_, [](const std::unique_ptr<Entry>& entry) { return entry->removed; });
        }
    }

    std::vector<PersistentCall> persistent_;
    std::vector<std::unique_ptr<Entry>> listeners_;
    ListenerId nextId_ = 1;
    int depth_ = 0;
};

} // namespace platform::ui
