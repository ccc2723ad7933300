#pragma once

#include <string>

namespace Kestrum {

// Why a tree from the network could not be read into a record: the member being read and the
// node model's reason. Readers whose callers must stay up on any server input return it in
// place of throwing, and leave the record they fill as it was.
struct ReadFailure {
    std::string key;
    std::string reason;

    // "<key>: <reason>", for the log and the caller's message.
    [[nodiscard]] std::string Text() const { return key + ": " + reason; }
};

} // namespace Kestrum
