#pragma once

#include "platform/services/Reachability.hpp"

namespace platform::services {

// Reachable until the test says otherwise.
class FakeReachability final : public Reachability {
public:
    bool reachable = true;

    [[nodiscard]] bool IsReachable() const override { return reachable; }
};

} // namespace platform::services
