/*
 * Refuses or launches a link: an accepted address goes to a separate program and the call returns
 * at once, so true means only that the program started. Each started process id is kept until a
 * later ReapEnded finds it ended.
 */
#include "platform/services/XdgLinkOpener.hpp"

#include "platform/log/Log.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace platform::services {

XdgLinkOpener::~XdgLinkOpener() { ReapEnded(); }

void XdgLinkOpener::ReapEnded() {
    // waitpid gives 0 while the child still runs; its id (now reaped) or -1 (nothing to wait for)
    // both drop the entry.
    std::erase_if(started_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

bool XdgLinkOpener::Open(std::string_view url) {
    ReapEnded();
    if (const auto refusal = LinkOpener::Refusal(url)) {
        log::Debug("open link refused: " + *refusal);
        return false;
    }
    std::string program = program_;
    std::string address(url);
    char* const argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        log::Debug("open link: cannot start " + program_ + ": " + std::strerror(error));
        return false;
    }
    started_.push_back(child);
    return true;
}

} // namespace platform::services
