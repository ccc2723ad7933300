/*
 * Relays datagrams between a client-facing and a server-facing socket on one worker thread. Each
 * arriving datagram is first inspected for sequences and acks, then dropped, or queued once or
 * twice with a random delay, and sent on when due. The random generator, the queue, the client's
 * address and the sequence map are used by the worker alone once it runs, so they need no lock;
 * the counters and the stop flag are atomic because other threads use them.
 */
#include "tests/rudp/LossyLink.hpp"

#include "platform/rudp/detail/Wire.hpp"

namespace rudptest {

using namespace platform::rudp::detail;

// Port 0 lets the system choose free ports. The worker starts last, when both sockets are in
// place, as it uses them at once.
LossyLink::LossyLink(const Address& serverAddress, LinkFaults linkFaults)
    : server(serverAddress), faults(linkFaults), random(linkFaults.seed) {
    auto a = UdpSocket::Bind(Loopback(0));
    auto b = UdpSocket::Bind(Loopback(0));
    if (!a || !b) throw std::runtime_error("cannot bind the link");
    clientFacing = std::move(*a);
    serverFacing = std::move(*b);
    worker = std::thread([this] { Run(); });
}

// The loop sees the flag after its current pass. The join must come before the members go, and
// datagrams still waiting are discarded.
LossyLink::~LossyLink() {
    running = false;
    worker.join();
}

Address LossyLink::ClientSide() const { return Loopback(clientFacing.LocalPort()); }

void LossyLink::Run() {
    Bytes buffer(2048);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> delayMs(0, static_cast<int>(faults.maxDelay.count()));
    const std::array<const UdpSocket*, 2> sockets{&clientFacing, &serverFacing};
    while (running) {
        UdpSocket::WaitReadable(sockets, 1);
        for (const bool fromClient : {true, false}) {
            const UdpSocket& socket = fromClient ? clientFacing : serverFacing;
            while (const auto datagram = socket.ReceiveFrom(buffer)) {
                if (fromClient) client = datagram->from;
                const Bytes bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(datagram->size));
                // Comes before the loss draw, so dropped datagrams are checked too: their sender
                // did send them.
                Inspect(fromClient, bytes);
                if (chance(random) < faults.loss) {
                    ++dropped;
                    continue;
                }
                const int copies = chance(random) < faults.duplicate ? 2 : 1;
                // Each copy draws its own delay. A datagram delayed 18 ms is overtaken by one that
                // arrives 1 ms later and waits 3 ms.
                for (int i = 0; i < copies; ++i) {
                    delayed.push_back({std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(random)),
                                       fromClient, bytes});
                }
            }
        }
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(delayed, [&](Delayed& item) {
            if (item.due > now) return false;
            Forward(item.toServer, std::move(item.datagram));
            return true;
        });
    }
}

// Each direction leaves by the socket its receiver knows, so replies seem to come from the address
// that was contacted. Before the client's first datagram there is nowhere to send replies, and
// they are dropped.
void LossyLink::Forward(bool toServer, Bytes datagram) {
    if (toServer) {
        (void)serverFacing.SendTo(server, datagram);
    } else if (client) {
        (void)clientFacing.SendTo(*client, datagram);
    }
}

void LossyLink::Inspect(bool fromClient, std::span<const std::uint8_t> datagram) {
    const auto kind = ValidateHeader(datagram);
    if (!kind) return;
    if (*kind != PacketProperty::Merged) {
        InspectPacket(fromClient, datagram);
        return;
    }
    // After the kind byte come entries of a two-byte length and a packet. With length 5 at
    // position 1, the packet fills bytes 3 to 7 and the next entry starts at 8.
    for (std::size_t position = 1; position + 2 <= datagram.size();) {
        const std::size_t length = ReadU16(datagram, position);
        if (position + 2 + length > datagram.size()) return;
        InspectPacket(fromClient, datagram.subspan(position + 2, length));
        position += 2 + length;
    }
}

void LossyLink::InspectPacket(bool fromClient, std::span<const std::uint8_t> packet) {
    const auto kind = ValidateHeader(packet);
    if (!kind || packet.size() < 4) return;
    const int channel = packet[3];
    const int sequence = ReadU16(packet, 1);
    if (*kind == PacketProperty::Channeled && (channel == 0 || channel == 2)) {
        // A resend gives a step of zero or less and leaves the highest as it is; after 70, a
        // resent 65 gives -5.
        auto [it, fresh] = highestSent.try_emplace({fromClient, channel}, sequence);
        if (!fresh) {
            const int step = RelativeSequence(sequence, it->second % MaxSequence);
            if (step > 0) it->second += step;
        }
    } else if (*kind == PacketProperty::Ack && packet.size() == ReliableAckSize && (channel == 0 || channel == 2)) {
        // The ack acknowledges the other side's stream.
        ++acksChecked;
        const auto it = highestSent.find({!fromClient, channel});
        const int highest = it == highestSent.end() ? 0 : it->second;
        // With a window of 64 and highest 100 the bound is 37, so an ack starting at 38 is a
        // violation. Up to highest 63 the bound stays 0.
        const int bound = std::max(0, highest - (WindowSize - 1)) % MaxSequence;
        if (RelativeSequence(sequence, bound) > 0) ++ackRuleViolations;
    }
}

} // namespace rudptest
