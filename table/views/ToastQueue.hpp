#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"

#include <array>
#include <cstddef>
#include <deque>
#include <string>

namespace platform::engine {
class Component;
}

namespace table::views {

// The table's player-event toasts in two slots: each stays ShowSeconds, the newest is moved
// first among its siblings, and a text that finds both slots showing waits in a queue that
// comes out oldest first. The queue holds at most MaxQueued texts; a text beyond that drops
// the oldest waiting one, so a burst of events cannot grow it without end (nor keep the
// table behind by minutes). A slot carries a ToastSlot component that shows the text. Main
// thread only; the slots' timers run as routines on the host given to CheckToast.
class ToastQueue {
public:
    static constexpr float ShowSeconds = 3.0f;
    static constexpr std::size_t MaxQueued = 16;

    // The first two children of the toast layer, hidden.
    void SetSlots(platform::engine::GameObject& toastParent);
    // Shows the text in a free slot, or queues it.
    void CheckToast(platform::engine::Component& host, std::string text);
    [[nodiscard]] const std::deque<std::string>& toastQueue() const { return toastQueue_; }

private:
    void Show(platform::engine::Component& host, platform::engine::GameObject& slot, const std::string& text);
    platform::engine::Routine FreeToast(platform::engine::Component* host, platform::engine::Handle<platform::engine::GameObject> slot);

    std::array<platform::engine::Handle<platform::engine::GameObject>, 2> slots_;
    std::deque<std::string> toastQueue_;
};

} // namespace table::views
