#pragma once
// A UDP endpoint (IPv4 or IPv6 address and port), a plain value comparable and hashable so
// peers can be found by source address.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::rudp {

class Address {
public:
    Address() = default;
    static Address V4(std::array<std::uint8_t, 4> octets, std::uint16_t port);
    static Address V6(std::array<std::uint8_t, 16> octets, std::uint16_t port);

    // An IP literal ("127.0.0.1", "::1"); nothing for anything else (no DNS).
    [[nodiscard]] static std::optional<Address> ParseLiteral(std::string_view text, std::uint16_t port);

    // The library's resolution: "localhost" is 127.0.0.1, a literal is taken as it is, else
    // DNS, preferring IPv6 when the host supports it (and allowIpv6) and falling back to IPv4.
    // Blocking.
    [[nodiscard]] static std::optional<Address> Resolve(std::string_view host, std::uint16_t port,
                                                        bool allowIpv6 = true);

    [[nodiscard]] bool IsV6() const { return v6; }
    [[nodiscard]] std::uint16_t Port() const { return port; }
    [[nodiscard]] const std::array<std::uint8_t, 16>& Octets() const { return octets; }
    [[nodiscard]] std::string ToString() const; // "1.2.3.4:5" or "[::1]:5"

    friend auto operator<=>(const Address&, const Address&) = default;

private:
    std::array<std::uint8_t, 16> octets{}; // IPv4 uses the first four
    std::uint16_t port = 0;
    bool v6 = false;
};

struct AddressHash {
    std::size_t operator()(const Address& address) const;
};

} // namespace platform::rudp
