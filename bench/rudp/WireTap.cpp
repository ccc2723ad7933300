/*
 * Relays datagrams between two loopback sockets on one thread and counts those from the client
 * that carry channelled data. Run forwards client traffic out of serverFacing, so the server sees
 * the tap's address as its peer, and sends replies to the address the client last used. The
 * arrival time and the count reach the benchmark thread through atomics.
 */
#include "bench/rudp/WireTap.hpp"

#include <stdexcept>
#include <vector>

#include "platform/rudp/detail/Wire.hpp"

namespace rudpbench {

using namespace platform::rudp;
using namespace platform::rudp::detail;

namespace {

// A lone channelled packet, or a merged datagram with one inside.
bool CarriesData(std::span<const std::uint8_t> datagram) {
    const auto kind = ValidateHeader(datagram);
    if (!kind) return false;
    if (*kind == PacketProperty::Channeled) return true;
    if (*kind != PacketProperty::Merged) return false;
    // Entries start after a one-byte header, each a two-byte length and then its packet. With a
    // first length of 10, the packet's kind is at offset 3 and the next entry starts at 13.
    for (std::size_t position = 1; position + 2 < datagram.size();) {
        const std::size_t length = ReadU16(datagram, position);
        if (position + 2 + length > datagram.size() || length == 0) return false;
        if (KindOf(datagram[position + 2]) == PacketProperty::Channeled) return true;
        position += 2 + length;
    }
    return false;
}

Address LoopbackAny() { return Address::V4({127, 0, 0, 1}, 0); }

} // namespace

WireTap::WireTap(const Address& serverAddress) : server(serverAddress) {
    auto a = UdpSocket::Bind(LoopbackAny());
    auto b = UdpSocket::Bind(LoopbackAny());
    if (!a || !b) throw std::runtime_error("cannot bind the tap");
    clientFacing = std::move(*a);
    serverFacing = std::move(*b);
    // Started last, because Run uses both sockets at once.
    worker = std::thread([this] { Run(); });
}

WireTap::~WireTap() {
    running = false;
    worker.join();
}

Address WireTap::ClientSide() const { return Address::V4({127, 0, 0, 1}, clientFacing.LocalPort()); }

void WireTap::Run() {
    std::vector<std::uint8_t> buffer(2048);
    // Spins rather than waits: a wake-up from the OS would add its own delay to every sample.
    while (running) {
        while (const auto datagram = clientFacing.ReceiveFrom(buffer)) {
            // Taken before the datagram is inspected or forwarded, so that work stays out of the
            // measured time.
            const auto arrived = Clock::now();
            client = datagram->from;
            const std::span<const std::uint8_t> bytes(buffer.data(), datagram->size);
            if (CarriesData(bytes)) {
                lastDataAt.store(arrived.time_since_epoch().count());
                dataSeen.fetch_add(1, std::memory_order_release);
            }
            (void)serverFacing.SendTo(server, bytes);
        }
        while (const auto datagram = serverFacing.ReceiveFrom(buffer)) {
            // Until the client has sent something there is no address to reply to, and the
            // datagram is dropped.
            if (client)
                (void)clientFacing.SendTo(*client, std::span<const std::uint8_t>(buffer.data(), datagram->size));
        }
    }
}

} // namespace rudpbench
