/*
 * Checks the rule behind reachability: at least one interface that is not loopback must be up,
 * running and addressed all at once. The first test gives the rule hand-built lists, so its
 * answers do not depend on the machine. The second covers the forced answer and the listing of the
 * real interfaces.
 */
#include "platform/services/InterfaceReachability.hpp"

#include <gtest/gtest.h>

namespace platform::services {
namespace {

using Interface = InterfaceReachability::Interface;

TEST(InterfaceReachabilityTest, OnlyAnOutsideInterfaceThatIsUpRunningAndAddressedCounts) {
    const Interface loopback{.name = "lo", .up = true, .running = true, .loopback = true, .hasAddress = true};
    const Interface wired{.name = "eth0", .up = true, .running = true, .loopback = false, .hasAddress = true};
    // Each copy differs from the working wire in a single flag, so its case can fail only through
    // that flag.
    Interface down = wired;
    down.up = false;
    Interface noCarrier = wired;
    noCarrier.running = false;
    Interface noAddress = wired;
    noAddress.hasAddress = false;
    const struct {
        const char* name;
        std::vector<Interface> interfaces;
        bool reachable;
    } cases[] = {
        {"nothing", {}, false},
        {"loopback only", {loopback}, false},
        {"a wire that is down", {loopback, down}, false},
        {"a wire without carrier", {loopback, noCarrier}, false},
        {"a wire without an address", {loopback, noAddress}, false},
        {"a wire up", {loopback, noAddress, wired}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InterfaceReachability::AnyOutsideInterfaceUp(c.interfaces), c.reachable);
    }
}

TEST(InterfaceReachabilityTest, ASettingForcesTheAnswer) {
    // Both values are tried, so one of them must contradict the machine's real state.
    EXPECT_TRUE(InterfaceReachability(true).IsReachable());
    EXPECT_FALSE(InterfaceReachability(false).IsReachable());
    // This machine's loopback is always listed, and is never enough on its own.
    const auto interfaces = InterfaceReachability::ListInterfaces();
    EXPECT_TRUE(
        std::any_of(interfaces.begin(), interfaces.end(), [](const Interface& entry) { return entry.loopback; }));
}

} // namespace
} // namespace platform::services
