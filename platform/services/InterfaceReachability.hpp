#pragma once

#include "platform/services/Reachability.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::services {

// Reachable while some network interface other than loopback is up and running with an IPv4
// or IPv6 address; or as a setting forces it (tests, machines whose only way out is loopback).
class InterfaceReachability final : public Reachability {
public:
    struct Interface {
        std::string name;
        bool up = false;
        bool running = false;
        bool loopback = false;
        bool hasAddress = false;
    };

    explicit InterfaceReachability(std::optional<bool> forced = std::nullopt) : forced_(forced) {}

    [[nodiscard]] bool IsReachable() const override;

    // The rule on a list of interfaces (as getifaddrs reports them, one entry per address).
    [[nodiscard]] static bool AnyOutsideInterfaceUp(std::span<const Interface> interfaces);
    [[nodiscard]] static std::vector<Interface> ListInterfaces();

private:
    std::optional<bool> forced_;
};

} // namespace platform::services
