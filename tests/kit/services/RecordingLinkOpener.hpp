#pragma once

#include "platform/services/LinkOpener.hpp"

#include <string>
#include <vector>

namespace platform::services {

// Opens nothing: records what would have been opened and what was refused, by the real rule.
class RecordingLinkOpener final : public LinkOpener {
public:
    std::vector<std::string> opened;
    std::vector<std::string> refused;

    bool Open(std::string_view url) override {
        if (Refusal(url)) {
            refused.emplace_back(url);
            return false;
        }
        opened.emplace_back(url);
        return true;
    }
};

} // namespace platform::services
