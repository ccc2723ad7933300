#pragma once
// A UDP relay on loopback between one client and one server that drops, duplicates, delays
// and so reorders datagrams, seeded. It also reads every datagram that passes and checks the
// ack window rule: an ack's start is never ahead of what the acked side may still have
// unacknowledged (highest sequence it sent on that channel minus 63, or 0 early on).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "platform/rudp/detail/Socket.hpp"
#include "tests/rudp/TestKit.hpp"

namespace rudptest {

struct LinkFaults {
    double loss = 0.0;
    double duplicate = 0.0;
    std::chrono::milliseconds maxDelay{0}; // uniform in [0, maxDelay]: reorders
    std::uint32_t seed = 1;
};

class LossyLink {
public:
    LossyLink(const Address& server, LinkFaults faults);
    ~LossyLink();
    LossyLink(const LossyLink&) = delete;
    LossyLink& operator=(const LossyLink&) = delete;

    // Where the client connects.
    [[nodiscard]] Address ClientSide() const;

    [[nodiscard]] std::uint64_t AcksChecked() const { return acksChecked; }
    [[nodiscard]] std::uint64_t AckRuleViolations() const { return ackRuleViolations; }
    [[nodiscard]] std::uint64_t Dropped() const { return dropped; }

private:
    struct Delayed {
        std::chrono::steady_clock::time_point due;
        bool toServer;
        Bytes datagram;
    };
    void Run();
    void Inspect(bool fromClient, std::span<const std::uint8_t> datagram);
    void InspectPacket(bool fromClient, std::span<const std::uint8_t> packet);
    void Forward(bool toServer, Bytes datagram);

    Address server;
    LinkFaults faults;
    std::mt19937 random;
    detail::UdpSocket clientFacing;
    detail::UdpSocket serverFacing;
    std::optional<Address> client;
    std::vector<Delayed> delayed;
    // Highest sequence seen per (sender side, channel), counted without wrap.
    std::map<std::pair<bool, int>, int> highestSent;
    std::atomic<std::uint64_t> acksChecked{0};
    std::atomic<std::uint64_t> ackRuleViolations{0};
    std::atomic<std::uint64_t> dropped{0};
    std::atomic<bool> running{true};
    std::thread worker;
};

} // namespace rudptest
