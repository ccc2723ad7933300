#pragma once

namespace RozIz::Libs {

// The process-wide request numbering shared by every transport: ids keep counting across
// transports, so a late reply meant for a disposed transport never matches a request of its
// successor. 0 is reserved for notifications and pushes. Main thread only.
class MessageIds {
public:
    MessageIds() = delete;

    // The id the next request will take; starts at 1.
    [[nodiscard]] static int Peek();
    // Takes the next id. After the largest int the count starts again at 1, never at 0.
    [[nodiscard]] static int Take();
};

} // namespace RozIz::Libs
