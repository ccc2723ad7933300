#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace platform::log {

// Writes "<context> failed: <reason>" to the debug log, the context cut to 64 bytes. The
// context names a route or a handler, never a body: bodies of account routes carry
// passwords, and route names come from the network.
void LogFailure(std::string_view context, std::string_view reason);

// Runs one handler (of one message, one piece of work); what it throws ends that handler only
// and is logged, so the ones after it still run. For the threads and loops nothing may leave.
template <class Handler>
void RunGuarded(std::string_view context, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        LogFailure(context, failure.what());
    } catch (...) {
        LogFailure(context, "unknown failure");
    }
}

} // namespace platform::log
