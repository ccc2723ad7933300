/*
 * Keeps one listener per action name in a process-wide map, and Broadcast looks the name up and
 * runs that listener synchronously.
 */
#include "shell/session/BroadcastReceiver.hpp"

#include "platform/log/Log.hpp"

#include <map>
#include <string>

namespace shell::session {
namespace {

// Built on first use, so a registration made during static initialization already finds the map.
// std::less<> lets find() take a string_view without building a std::string.
std::map<std::string, BroadcastReceiver::Listener, std::less<>>& Broadcasts() {
    static std::map<std::string, BroadcastReceiver::Listener, std::less<>> broadcasts;
    return broadcasts;
}

} // namespace

void BroadcastReceiver::Register(std::string_view action, Listener listener) {
    if (!Broadcasts().try_emplace(std::string(action), std::move(listener)).second) {
        platform::log::Debug("Can't register broadcast.");
    }
}

void BroadcastReceiver::UnRegister(std::string_view action) {
    const auto found = Broadcasts().find(action);
    if (found == Broadcasts().end()) {
        platform::log::Debug("Broadcast not exist.");
        return;
    }
    Broadcasts().erase(found);
}

void BroadcastReceiver::Broadcast(std::string_view action, const std::any& payload) {
    const auto found = Broadcasts().find(action);
    if (found == Broadcasts().end()) {
        return;
    }
    // A copy: the listener may unregister itself, or register another, while it runs.
    const Listener listener = found->second;
    // An empty std::function can be registered, and calling one would throw
    // std::bad_function_call.
    if (listener) {
        listener(payload);
    }
}

} // namespace shell::session
