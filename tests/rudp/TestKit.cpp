#include "tests/rudp/TestKit.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <thread>

namespace rudptest {

Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream stream(text);
    std::string item;
    while (stream >> item)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(item, nullptr, 16)));
    return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    char item[4];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(item, sizeof item, "%02X ", byte);
        text += item;
    }
    if (!text.empty()) text.pop_back();
    return text;
}

bool PollUntil(const std::vector<NetManager*>& managers, const std::function<bool()>& done,
               std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
        for (NetManager* manager : managers)
            manager->PollEvents();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

RawEndpoint::RawEndpoint(const Address& localAddress) {
    auto bound = detail::UdpSocket::Bind(localAddress);
    if (!bound) throw std::runtime_error("cannot bind a loopback socket");
    socket = std::move(*bound);
    const auto& octets = localAddress.Octets();
    local = Address::V4({octets[0], octets[1], octets[2], octets[3]}, socket.LocalPort());
}

Address RawEndpoint::LocalAddress() const { return local; }

void RawEndpoint::SendTo(const Address& to, const Bytes& datagram) const { EXPECT_EQ(socket.SendTo(to, datagram), 0); }

std::optional<Bytes> RawEndpoint::Receive(std::chrono::milliseconds wait, Address* from) const {
    const auto end = std::chrono::steady_clock::now() + wait;
    Bytes buffer(2048);
    const std::array<const detail::UdpSocket*, 1> sockets{&socket};
    while (true) {
        if (const auto datagram = socket.ReceiveFrom(buffer)) {
            if (from != nullptr) *from = datagram->from;
            buffer.resize(datagram->size);
            return buffer;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        detail::UdpSocket::WaitReadable(sockets, static_cast<int>(left.count()));
    }
}

std::vector<Bytes> RawEndpoint::Drain(std::chrono::milliseconds wait) const {
    std::vector<Bytes> all;
    const auto end = std::chrono::steady_clock::now() + wait;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return all;
        if (auto datagram = Receive(left)) all.push_back(std::move(*datagram));
    }
}

} // namespace rudptest
