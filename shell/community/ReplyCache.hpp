#pragma once

#include "messaging/json/JSONNode.hpp"

#include <chrono>
#include <cstdint>

namespace shell::community {

// The last reply of a list and when it arrived on the device's clock (shell::session::LocalTime),
// reused while it is younger than the list's limit. The age is the whole time elapsed since
// it arrived, so a reply of an hour and two minutes ago is old; a clock set back before the
// arrival makes it old too. Main thread only.
class ReplyCache {
public:
    [[nodiscard]] bool Has() const { return has_; }
    [[nodiscard]] const Kestrum::NodeRef& reply() const { return reply_; }
    // When the reply arrived, Unix ms.
    [[nodiscard]] std::int64_t storedAtMs() const { return storedAtMs_; }

    // The reply, as arrived now.
    void Store(Kestrum::NodeRef reply);
    void Clear();
    // Has a reply whose age is at least 0 and below limit.
    [[nodiscard]] bool FreshFor(std::chrono::milliseconds limit) const;

private:
    Kestrum::NodeRef reply_;
    std::int64_t storedAtMs_ = 0;
    bool has_ = false;
};

} // namespace shell::community
