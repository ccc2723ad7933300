/*
 * Answers from the system's interface list, read afresh on each call unless a forced value is set;
 * no traffic is sent.
 */
#include "platform/services/InterfaceReachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

namespace platform::services {

bool InterfaceReachability::IsReachable() const {
    if (forced_) {
        return *forced_;
    }
    return AnyOutsideInterfaceUp(ListInterfaces());
}

bool InterfaceReachability::AnyOutsideInterfaceUp(std::span<const Interface> interfaces) {
    return std::any_of(interfaces.begin(), interfaces.end(), [](const Interface& entry) {
        // All four must hold in one entry: an interface listed once for its link-layer address and
        // once for IPv4 counts through the second entry only.
        return entry.up && entry.running && !entry.loopback && entry.hasAddress;
    });
}

std::vector<InterfaceReachability::Interface> InterfaceReachability::ListInterfaces() {
    std::vector<Interface> interfaces;
    ifaddrs* list = nullptr;
    // A failed listing gives an empty list, which the rule reads as unreachable.
    if (::getifaddrs(&list) != 0) {
        return interfaces;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // ifa_addr may be null for an interface without an address; AF_UNSPEC then leaves
        // hasAddress false.
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        interfaces.push_back({.name = entry->ifa_name != nullptr ? entry->ifa_name : "",
                              .up = (flags & IFF_UP) != 0,
                              .running = (flags & IFF_RUNNING) != 0,
                              .loopback = (flags & IFF_LOOPBACK) != 0,
                              .hasAddress = family == AF_INET || family == AF_INET6});
    }
    ::freeifaddrs(list);
    return interfaces;
}

} // namespace platform::services
