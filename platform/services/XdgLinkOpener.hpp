#pragma once

#include "platform/services/LinkOpener.hpp"

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform::services {

// Opens links with xdg-open, started through posix_spawnp with the address as its one
// argument: no shell ever reads it. Started openers are reaped without waiting (at the next
// Open and at destruction); xdg-open hands over to the browser and ends at once.
class XdgLinkOpener final : public LinkOpener {
public:
    // The program is looked up in PATH.
    explicit XdgLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~XdgLinkOpener() override;

    bool Open(std::string_view url) override;

private:
    void ReapEnded();

    std::string program_;
    std::vector<pid_t> started_;
};

} // namespace platform::services
