#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace RozIz::Libs {

// Writes "<context> failed: <reason>" to the debug log. The context names a route or a
// handler, never a body: bodies of account routes carry passwords.
void LogFailure(std::string_view context, std::string_view reason);

// Runs one handler of one message; what it throws ends that message only and is logged, so
// the messages after it are still delivered.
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

} // namespace RozIz::Libs
