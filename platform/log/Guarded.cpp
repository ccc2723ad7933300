#include "platform/log/Guarded.hpp"

#include "platform/log/Log.hpp"

namespace platform::log {
namespace {

// Route names come from the network: keep a hostile one from flooding the log.
constexpr std::size_t MaxContextInLog = 64;

} // namespace

void LogFailure(std::string_view context, std::string_view reason) {
    std::string line(context.substr(0, MaxContextInLog));
    line += " failed: ";
    line += reason;
    Debug(line);
}

} // namespace platform::log
