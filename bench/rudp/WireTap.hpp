#pragma once
// A relay on loopback between one client and one server that forwards every datagram the
// moment it arrives and notes when data from the client passes: the time a request is on
// the wire, seen from outside both libraries. Its thread spins, taking one core.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

#include "platform/rudp/Address.hpp"
#include "platform/rudp/detail/Socket.hpp"

namespace rudpbench {

class WireTap {
public:
    using Clock = std::chrono::steady_clock;

    explicit WireTap(const platform::rudp::Address& server);
    ~WireTap();
    WireTap(const WireTap&) = delete;
    WireTap& operator=(const WireTap&) = delete;

    // Where the client connects.
    [[nodiscard]] platform::rudp::Address ClientSide() const;
    // Datagrams from the client carrying channelled data so far, and when the last one
    // arrived; read the count first (it is published after the time).
    [[nodiscard]] std::uint64_t DataSeen() const { return dataSeen.load(std::memory_order_acquire); }
    [[nodiscard]] Clock::time_point LastDataAt() const { return Clock::time_point(Clock::duration(lastDataAt.load())); }

private:
    void Run();

    platform::rudp::Address server;
    platform::rudp::detail::UdpSocket clientFacing;
    platform::rudp::detail::UdpSocket serverFacing;
    std::optional<platform::rudp::Address> client;
    std::atomic<Clock::rep> lastDataAt{0};
    std::atomic<std::uint64_t> dataSeen{0};
    std::atomic<bool> running{true};
    std::thread worker;
};

} // namespace rudpbench
