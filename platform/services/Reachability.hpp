#pragma once

namespace platform::services {

// Whether the device could reach a network at all (not whether a given server answers).
// Main thread only.
class Reachability {
public:
    Reachability() = default;
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;
    virtual ~Reachability() = default;

    [[nodiscard]] virtual bool IsReachable() const = 0;
};

} // namespace platform::services
