#include "platform/rudp/detail/Socket.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

namespace platform::rudp {

namespace {

constexpr int SocketBufferSize = 1024 * 1024;

socklen_t ToSockaddr(const Address& address, sockaddr_storage& storage) {
    std::memset(&storage, 0, sizeof storage);
    if (address.IsV6()) {
        sockaddr_in6 in6{};
        in6.sin6_family = AF_INET6;
        in6.sin6_port = htons(address.Port());
        std::memcpy(&in6.sin6_addr, address.Octets().data(), 16);
        std::memcpy(&storage, &in6, sizeof in6);
        return sizeof in6;
    }
    sockaddr_in in4{};
    in4.sin_family = AF_INET;
    in4.sin_port = htons(address.Port());
    std::memcpy(&in4.sin_addr, address.Octets().data(), 4);
    std::memcpy(&storage, &in4, sizeof in4);
    return sizeof in4;
}

std::optional<Address> FromSockaddr(const sockaddr_storage& storage) {
    if (storage.ss_family == AF_INET6) {
        sockaddr_in6 in6{};
        std::memcpy(&in6, &storage, sizeof in6);
        std::array<std::uint8_t, 16> octets{};
        std::memcpy(octets.data(), &in6.sin6_addr, 16);
        return Address::V6(octets, ntohs(in6.sin6_port));
    }
    if (storage.ss_family == AF_INET) {
        sockaddr_in in4{};
        std::memcpy(&in4, &storage, sizeof in4);
        std::array<std::uint8_t, 4> octets{};
        std::memcpy(octets.data(), &in4.sin_addr, 4);
        return Address::V4(octets, ntohs(in4.sin_port));
    }
    return std::nullopt;
}

bool HostSupportsIpv6() {
    const int probe = ::socket(AF_INET6, SOCK_DGRAM, 0);
    if (probe < 0) return false;
    ::close(probe);
    return true;
}

std::optional<Address> LookUp(const std::string& host, std::uint16_t port, int family) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::nullopt;
    std::optional<Address> result;
    for (const addrinfo* entry = found; entry != nullptr && !result; entry = entry->ai_next) {
        sockaddr_storage storage{};
        if (entry->ai_addrlen > sizeof storage) continue;
        std::memcpy(&storage, entry->ai_addr, entry->ai_addrlen);
        result = FromSockaddr(storage);
    }
    ::freeaddrinfo(found);
    if (!result) return std::nullopt;
    return result->IsV6()
               ? Address::V6(result->Octets(), port)
               : Address::V4({result->Octets()[0], result->Octets()[1], result->Octets()[2], result->Octets()[3]},
                             port);
}

} // namespace

Address Address::V4(std::array<std::uint8_t, 4> octets, std::uint16_t port) {
    Address address;
    std::memcpy(address.octets.data(), octets.data(), 4);
    address.port = port;
    return address;
}

Address Address::V6(std::array<std::uint8_t, 16> octets, std::uint16_t port) {
    Address address;
    address.octets = octets;
    address.port = port;
    address.v6 = true;
    return address;
}

std::optional<Address> Address::ParseLiteral(std::string_view text, std::uint16_t port) {
    const std::string host(text);
    std::array<std::uint8_t, 16> octets{};
    if (::inet_pton(AF_INET, host.c_str(), octets.data()) == 1) {
        return V4({octets[0], octets[1], octets[2], octets[3]}, port);
    }
    if (::inet_pton(AF_INET6, host.c_str(), octets.data()) == 1) return V6(octets, port);
    return std::nullopt;
}

std::optional<Address> Address::Resolve(std::string_view host, std::uint16_t port, bool allowIpv6) {
    if (host == "localhost") return V4({127, 0, 0, 1}, port);
    if (auto literal = ParseLiteral(host, port)) return literal;
    if (host.empty() || host.find('\0') != std::string_view::npos) return std::nullopt;
    const std::string name(host);
    if (allowIpv6 && HostSupportsIpv6()) {
        if (auto v6Address = LookUp(name, port, AF_INET6)) return v6Address;
    }
    return LookUp(name, port, AF_INET);
}

std::string Address::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    ::inet_ntop(v6 ? AF_INET6 : AF_INET, octets.data(), text, sizeof text);
    std::string out = v6 ? "[" : "";
    out += text;
    out += v6 ? "]:" : ":";
    out += std::to_string(port);
    return out;
}

std::size_t AddressHash::operator()(const Address& address) const {
    std::size_t hash = std::hash<std::uint16_t>{}(address.Port()) ^ (address.IsV6() ? 0x9e37u : 0u);
    for (const std::uint8_t octet : address.Octets())
        hash = hash * 131 + octet;
    return hash;
}

namespace detail {

UdpSocket::~UdpSocket() { Close(); }

UdpSocket::UdpSocket(UdpSocket&& other) noexcept : fd(other.fd), v6(other.v6) { other.fd = -1; }

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        Close();
        fd = other.fd;
        v6 = other.v6;
        other.fd = -1;
    }
    return *this;
}

std::optional<UdpSocket> UdpSocket::Bind(const Address& local) {
    UdpSocket result;
    result.v6 = local.IsV6();
    result.fd = ::socket(result.v6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (result.fd < 0) return std::nullopt;
    const int bufferSize = SocketBufferSize;
    ::setsockopt(result.fd, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof bufferSize);
    ::setsockopt(result.fd, SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof bufferSize);
    if (result.v6) {
        const int only = 1;
        ::setsockopt(result.fd, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
    } else {
        const int ttl = 255;
        const int dontFragment = IP_PMTUDISC_DO;
        ::setsockopt(result.fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
        ::setsockopt(result.fd, IPPROTO_IP, IP_MTU_DISCOVER, &dontFragment, sizeof dontFragment);
    }
    sockaddr_storage storage{};
    const socklen_t length = ToSockaddr(local, storage);
    if (::bind(result.fd, reinterpret_cast<const sockaddr*>(&storage), length) != 0) return std::nullopt;
    return result;
}

std::uint16_t UdpSocket::LocalPort() const {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return 0;
    const auto address = FromSockaddr(storage);
    return address ? address->Port() : 0;
}

int UdpSocket::SendTo(const Address& to, std::span<const std::uint8_t> data) const {
    if (fd < 0) return EBADF;
    if (to.IsV6() != v6) return EAFNOSUPPORT;
    sockaddr_storage storage{};
    const socklen_t length = ToSockaddr(to, storage);
    const ssize_t sent = ::sendto(fd, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&storage), length);
    return sent < 0 ? errno : 0;
}

std::optional<ReceivedDatagram> UdpSocket::ReceiveFrom(std::span<std::uint8_t> buffer) const {
    if (fd < 0) return std::nullopt;
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    const ssize_t received =
        ::recvfrom(fd, buffer.data(), buffer.size(), MSG_TRUNC, reinterpret_cast<sockaddr*>(&storage), &length);
    if (received < 0) return std::nullopt;
    auto from = FromSockaddr(storage);
    if (!from) return std::nullopt;
    const auto size = static_cast<std::size_t>(received);
    return ReceivedDatagram{*from, std::min(size, buffer.size()), size > buffer.size()};
}

void UdpSocket::Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool UdpSocket::WaitReadable(std::span<const UdpSocket* const> sockets, int timeoutMs) {
    std::array<pollfd, 4> polls{};
    nfds_t count = 0;
    for (const UdpSocket* socket : sockets) {
        if (socket == nullptr || socket->fd < 0 || count == polls.size()) continue;
        polls[count++] = pollfd{socket->fd, POLLIN, 0};
    }
    if (count == 0) return false;
    return ::poll(polls.data(), count, timeoutMs) > 0;
}

} // namespace detail
} // namespace platform::rudp
