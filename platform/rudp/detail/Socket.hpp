#pragma once
// The one seam to the OS sockets: a non-blocking UDP socket and a wait on several of them.
// Nothing outside Socket.cpp includes the OS networking headers.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/rudp/Address.hpp"

namespace platform::rudp::detail {

struct ReceivedDatagram {
    Address from;
    std::size_t size = 0;
    bool truncated = false; // it did not fit the buffer
};

class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;

    // Opens and binds to the address (port 0 picks one). IPv4 sockets get Don't-Fragment,
    // TTL 255; both get 1 MiB buffers; IPv6 ones are IPv6-only. Nothing on failure.
    [[nodiscard]] static std::optional<UdpSocket> Bind(const Address& local);

    [[nodiscard]] bool IsOpen() const { return fd >= 0; }
    [[nodiscard]] std::uint16_t LocalPort() const;
    [[nodiscard]] bool IsV6() const { return v6; }

    // 0 on success, else the errno (EMSGSIZE for a datagram over the path MTU).
    [[nodiscard]] int SendTo(const Address& to, std::span<const std::uint8_t> data) const;
    // One datagram, without waiting; nothing when none is queued or on error.
    [[nodiscard]] std::optional<ReceivedDatagram> ReceiveFrom(std::span<std::uint8_t> buffer) const;
    void Close();

    // Waits up to timeoutMs for any of the sockets to become readable; false on time-out.
    static bool WaitReadable(std::span<const UdpSocket* const> sockets, int timeoutMs);

private:
    int fd = -1;
    bool v6 = false;
};

} // namespace platform::rudp::detail
