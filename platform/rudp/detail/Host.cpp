#include "platform/rudp/detail/Host.hpp"

#include <algorithm>
#include <cerrno>

#include "platform/rudp/detail/ControlPackets.hpp"

namespace platform::rudp::detail {

namespace {

// Datagrams taken from one socket per wake-up, so a flood cannot keep the receive thread from
// seeing a stop.
constexpr int MaxDatagramsPerWake = 256;

std::shared_ptr<const Clock> ClockOrSystem(const std::shared_ptr<const Clock>& clock) {
    return clock ? clock : std::make_shared<SystemClock>();
}

PeerSettings SettingsFrom(const NetManagerOptions& options) {
    PeerSettings settings;
    settings.pingInterval = options.pingInterval;
    settings.disconnectTimeout = options.disconnectTimeout;
    settings.reconnectDelay = options.reconnectDelay;
    settings.maxConnectAttempts = options.maxConnectAttempts;
    settings.mtuDiscovery = options.mtuDiscovery;
    settings.fragmentLimits =
        FragmentLimits{options.maxReassemblies, options.maxReassemblyBytes, options.reassemblyExpiry};
    settings.sendReliableAtOnce = !options.acceptConnections;
    return settings;
}

bool Reportable(int error) { return error != EAGAIN && error != EWOULDBLOCK && error != EMSGSIZE; }

// A connect request must fit the smallest MTU.
constexpr std::size_t MaxKeySize = InitialMtu - ConnectRequestHeaderSize - 4;

// Refused connect requests are answered at most this often per IP address, and so many
// addresses are remembered at once (a few tens of KiB); past that, refusals go unanswered.
constexpr Duration RefusalInterval = std::chrono::seconds(1);
constexpr std::size_t MaxRefusedAddresses = 4096;

bool SameHost(const Address& a, const Address& b) { return a.IsV6() == b.IsV6() && a.Octets() == b.Octets(); }

bool IsReliable(DeliveryMethod method) {
    return method == DeliveryMethod::ReliableOrdered || method == DeliveryMethod::ReliableUnordered;
}

} // namespace

Host::Host(NetManagerOptions managerOptions)
    : options(std::move(managerOptions)),
      clock(ClockOrSystem(options.clock)),
      settings(SettingsFrom(options)),
      refusals(MaxRefusedAddresses, RefusalInterval) {}

bool Host::Open(std::uint16_t port) {
    std::unique_lock lock(stateMutex);
    if (open) return false;
    const auto v4Address = Address::ParseLiteral(options.bindAddressV4, port);
    if (!v4Address) return false;
    auto v4 = UdpSocket::Bind(*v4Address);
    if (!v4) return false;
    socketV4 = std::move(*v4);
    localPort = socketV4.LocalPort();
    if (options.ipv6) {
        // Same port as IPv4; a host without IPv6 (or with the port taken there) runs IPv4 only.
        if (const auto v6Address = Address::ParseLiteral(options.bindAddressV6, localPort)) {
            if (auto v6 = UdpSocket::Bind(*v6Address)) socketV6 = std::move(*v6);
        }
    }
    lastTick = clock->Now();
    open = true;
    return true;
}

bool Host::HasIpv6() {
    std::lock_guard lock(stateMutex);
    return socketV6.IsOpen();
}

void Host::Close(bool sendDisconnects) {
    std::unique_lock lock(stateMutex);
    if (sendDisconnects) {
        for (auto& [address, peer] : peers)
            peer->SendFinalDisconnect();
    }
    peers.clear();
    pending.clear();
    socketV4.Close();
    socketV6.Close();
    open = false;
    lock.unlock();
    std::lock_guard eventsLock(eventMutex);
    events.clear();
}

Host::ConnectOutcome Host::Connect(const Address& address, std::string_view key) {
    std::unique_lock lock(stateMutex);
    if (!open) return {std::nullopt, "Manager is not running"};
    if (key.size() > MaxKeySize) return {std::nullopt, "Connection key too long"};
    if (address.IsV6() && !socketV6.IsOpen()) return {std::nullopt, "IPv6 is not available"};
    std::uint8_t number = 0;
    if (auto existing = Find(address)) {
        const ConnectionState state = existing->State();
        if (state == ConnectionState::Connected || state == ConnectionState::Outcoming)
            return {HandleOf(*existing), {}};
        number = static_cast<std::uint8_t>((existing->ConnectionNumber() + 1) % MaxConnectionNumber);
        peers.erase(address);
    }
    // Connect ids are ticks and must grow from one connection to the next.
    lastConnectId = std::max(clock->UtcTicks(), lastConnectId + 1);
    auto peer = std::make_shared<Peer>(static_cast<PeerHost&>(*this), address, nextPeerId++, lastConnectId, number);
    peers[address] = peer;
    peer->StartConnecting(key);
    NetPeer handle = HandleOf(*peer);
    Publish(lock);
    return {handle, {}};
}

void Host::Receive(int waitMs) {
    const std::array<const UdpSocket*, 2> sockets{&socketV4, socketV6.IsOpen() ? &socketV6 : nullptr};
    if (!UdpSocket::WaitReadable(sockets, waitMs)) return;
    for (const UdpSocket* socket : sockets) {
        if (socket == nullptr) continue;
        for (int taken = 0; taken < MaxDatagramsPerWake; ++taken) {
            const auto datagram = socket->ReceiveFrom(receiveBuffer);
            if (!datagram) break;
            std::unique_lock lock(stateMutex);
            ++stats.datagramsReceived;
            stats.bytesReceived += datagram->size;
            // The peer library's receive buffer is exactly 1432 bytes; anything longer is not its.
            if (datagram->truncated) {
                ++stats.droppedMalformed;
                continue;
            }
            Route(datagram->from, Bytes(receiveBuffer.data(), datagram->size), clock->Now());
            Publish(lock);
        }
    }
}

void Host::Route(const Address& from, Bytes datagram, SteadyTime now) {
    const auto kind = ValidateHeader(datagram);
    if (!kind) {
        ++stats.droppedMalformed;
        return;
    }
    if (*kind == PacketProperty::ConnectRequest) {
        OnConnectRequest(from, datagram, now);
        return;
    }
    const auto peer = Find(from);
    if (!peer) {
        OnUnknownSender(from, datagram, *kind);
        return;
    }
    switch (*kind) {
    case PacketProperty::ConnectAccept:
        if (const auto accept = ReadConnectAccept(datagram)) {
            peer->OnConnectAccept(*accept);
        } else {
            ++stats.droppedMalformed;
        }
        return;
    case PacketProperty::Disconnect:
        peer->OnDisconnect(datagram);
        return;
    case PacketProperty::InvalidProtocol:
        peer->OnInvalidProtocol();
        return;
    case PacketProperty::PeerNotFound:
        peer->OnPeerNotFound(datagram);
        return;
    case PacketProperty::UnconnectedMessage:
    case PacketProperty::Broadcast:
    case PacketProperty::NatIntroductionRequest:
    case PacketProperty::NatIntroduction:
    case PacketProperty::NatPunchMessage:
        ++stats.droppedUnexpected;
        return;
    default:
        peer->OnPacket(datagram, *kind, now);
        return;
    }
}

void Host::OnUnknownSender(const Address& from, Bytes datagram, PacketProperty kind) {
    switch (kind) {
    case PacketProperty::Disconnect:
        // A client closing a connection we no longer hold still gets its answer.
        if (options.acceptConnections) (void)SendDatagram(from, BuildSingleByte(PacketProperty::ShutdownOk));
        ++stats.droppedUnknownPeer;
        return;
    case PacketProperty::PeerNotFound:
        // Step 2 of the restart check: confirm to the client that we hold no peer for it.
        if (const auto check = ReadPeerNotFoundCheck(datagram);
            options.acceptConnections && check && check->step == 0) {
            (void)SendDatagram(from, BuildPeerNotFoundCheck(1, check->connectId));
        }
        ++stats.droppedUnknownPeer;
        return;
    case PacketProperty::ConnectAccept:
    case PacketProperty::InvalidProtocol:
    case PacketProperty::ShutdownOk: // a refused client's answer: nothing to close, nothing to tell
    case PacketProperty::UnconnectedMessage:
    case PacketProperty::Broadcast:
    case PacketProperty::NatIntroductionRequest:
    case PacketProperty::NatIntroduction:
    case PacketProperty::NatPunchMessage:
        ++stats.droppedUnknownPeer;
        return;
    default:
        // Tells a client whose peer we lost (a restart) to check and give up.
        if (options.acceptConnections) (void)SendDatagram(from, BuildSingleByte(PacketProperty::PeerNotFound));
        ++stats.droppedUnknownPeer;
        return;
    }
}

void Host::OnConnectRequest(const Address& from, Bytes datagram, SteadyTime now) {
    const auto request = ReadConnectRequest(datagram);
    if (!options.acceptConnections || !request) {
        ++stats.droppedConnectRequests;
        return;
    }
    if (request->protocolId != ProtocolId) {
        (void)SendDatagram(from, BuildSingleByte(PacketProperty::InvalidProtocol));
        return;
    }
    // Checked before anything else: a wrong key neither takes a slot nor ends a connection.
    const auto key = ReadConnectKey(request->connectData);
    if (!key || *key != options.connectionKey) {
        ++stats.refusedWrongKey;
        Refuse(from, *request, now);
        return;
    }
    std::uint8_t number = request->connectionNumber;
    const auto old = Find(from);
    if (old && request->connectId == old->ConnectId()) {
        // A retry: the accept was lost. A closing peer's remote hears its resent Disconnect.
        if (old->State() == ConnectionState::Connected) {
            old->ResendAccept();
        } else {
            ++stats.droppedConnectRequests;
        }
        return;
    }
    if (old && request->connectId < old->ConnectId()) {
        ++stats.droppedConnectRequests;
        return;
    }
    if (old) {
        // A newer connection from the same address replaces the old one, with the next number.
        old->ForceDisconnect(DisconnectReason::RemoteConnectionClose);
        number = static_cast<std::uint8_t>((old->ConnectionNumber() + 1) % MaxConnectionNumber);
        peers.erase(from);
    }
    if (!HasRoomFor(from)) {
        ++stats.refusedNoRoom;
        Refuse(from, *request, now);
        return;
    }
    if (peers.size() >= options.maxPeers) {
        ++stats.droppedConnectRequests;
        return;
    }
    auto peer = std::make_shared<Peer>(static_cast<PeerHost&>(*this), from, nextPeerId++, request->connectId, number);
    peers[from] = peer;
    peer->Accept();
}

bool Host::HasRoomFor(const Address& from) const {
    std::size_t connected = 0;
    std::size_t fromHost = 0;
    for (const auto& [address, peer] : peers) {
        if (peer->State() != ConnectionState::Connected) continue;
        ++connected;
        fromHost += SameHost(address, from) ? 1 : 0;
    }
    const bool full = options.maxConnections != 0 && connected >= options.maxConnections;
    const bool hostFull = options.maxConnectionsPerAddress != 0 && fromHost >= options.maxConnectionsPerAddress;
    return !full && !hostFull;
}

// Answered with the Disconnect a rejecting peer would send, but no peer is made: the client's
// own retries make up for an answer lost or held back.
void Host::Refuse(const Address& from, const ConnectRequest& request, SteadyTime now) {
    if (refusals.TryAnswer(from, now)) {
        (void)SendDatagram(from, BuildDisconnect(request.connectionNumber, request.connectId, {}, InitialMtu));
    }
}

void Host::Tick() {
    std::unique_lock lock(stateMutex);
    if (!open) return;
    const SteadyTime now = clock->Now();
    const Duration elapsed = now - lastTick;
    lastTick = now;
    for (auto& [address, peer] : peers)
        peer->Update(elapsed, now);
    // Closed peers stay a while so late packets of theirs are recognised, then go.
    std::erase_if(peers, [this](const auto& entry) {
        return entry.second->State() == ConnectionState::Disconnected &&
               entry.second->TimeSinceLastPacket() > settings.disconnectTimeout;
    });
    Publish(lock);
}

int Host::SendDatagram(const Address& to, Bytes datagram) {
    if (datagram.size() > MaxPacketSize) {
        ++stats.sendFailures;
        return EMSGSIZE;
    }
    const UdpSocket& socket = to.IsV6() ? socketV6 : socketV4;
    const int error = socket.SendTo(to, datagram);
    if (error != 0) {
        ++stats.sendFailures;
        if (Reportable(error)) {
            QueuedEvent event;
            event.type = QueuedEvent::Type::Error;
            event.address = to;
            event.socketError = error;
            pending.push_back(std::move(event));
        }
        return error;
    }
    ++stats.datagramsSent;
    stats.bytesSent += datagram.size();
    return 0;
}

NetPeer Host::HandleOf(Peer& peer) {
    return NetPeer(weak_from_this(), peer.weak_from_this(), peer.Id(), peer.RemoteAddress());
}

std::shared_ptr<Peer> Host::Find(const Address& address) const {
    const auto it = peers.find(address);
    return it == peers.end() ? nullptr : it->second;
}

void Host::PeerConnected(Peer& peer) {
    QueuedEvent event;
    event.type = QueuedEvent::Type::Connected;
    event.peer = HandleOf(peer);
    pending.push_back(std::move(event));
}

void Host::PeerDisconnected(Peer& peer, DisconnectInfo info) {
    QueuedEvent event;
    event.type = QueuedEvent::Type::Disconnected;
    event.peer = HandleOf(peer);
    event.info = std::move(info);
    pending.push_back(std::move(event));
}

void Host::MessageRefused(Peer& peer, std::size_t leastBytes) {
    QueuedEvent event;
    event.type = QueuedEvent::Type::Refused;
    event.peer = HandleOf(peer);
    event.refusedBytes = leastBytes;
    pending.push_back(std::move(event));
}

void Host::MessageReceived(Peer& peer, Packet packet, std::size_t payloadOffset, DeliveryMethod method) {
    QueuedEvent event;
    event.type = QueuedEvent::Type::Receive;
    event.peer = HandleOf(peer);
    event.message.packet = std::move(packet);
    event.message.payloadOffset = payloadOffset;
    event.message.method = method;
    pending.push_back(std::move(event));
}

// Runs the decode hook outside the state lock, so a slow hook holds up neither sends nor
// ticks, while publishMutex keeps the queue in the order the events were made.
void Host::Publish(std::unique_lock<std::mutex>& stateLock) {
    if (pending.empty()) return;
    std::vector<QueuedEvent> batch;
    batch.swap(pending);
    std::lock_guard publishLock(publishMutex);
    stateLock.unlock();
    if (decodeHook) {
        for (QueuedEvent& event : batch) {
            if (event.type != QueuedEvent::Type::Receive) continue;
            try {
                event.message.decoded = decodeHook(event.message.Payload());
            } catch (...) {
                // Never let a hook's failure escape on the library's threads.
                ++decodeFailures;
            }
        }
    }
    std::lock_guard eventsLock(eventMutex);
    for (QueuedEvent& event : batch)
        events.push_back(std::move(event));
}

std::deque<QueuedEvent> Host::TakeEvents() {
    std::deque<QueuedEvent> taken;
    std::lock_guard lock(eventMutex);
    taken.swap(events);
    return taken;
}

void Host::SetDecodeHook(DecodeHook hook) {
    std::lock_guard lock(publishMutex);
    decodeHook = std::move(hook);
}

void Host::SetPingInterval(std::chrono::milliseconds interval) {
    std::lock_guard lock(stateMutex);
    settings.pingInterval = interval;
}

Statistics Host::StatisticsSnapshot() {
    std::lock_guard lock(stateMutex);
    Statistics snapshot = stats;
    snapshot.decodeFailures = decodeFailures.load();
    return snapshot;
}

std::optional<NetPeer> Host::FirstPeer() {
    std::lock_guard lock(stateMutex);
    Peer* first = nullptr;
    for (auto& [address, peer] : peers) {
        if (first == nullptr || peer->Id() < first->Id()) first = peer.get();
    }
    if (first == nullptr) return std::nullopt;
    return HandleOf(*first);
}

std::size_t Host::PeerCount() {
    std::lock_guard lock(stateMutex);
    return peers.size();
}

ConnectionState Host::StateOf(const std::weak_ptr<Peer>& weakPeer) {
    std::lock_guard lock(stateMutex);
    const auto peer = weakPeer.lock();
    return peer ? peer->State() : ConnectionState::Disconnected;
}

// The caller's thread may write to the socket here (a reliable message sent at once), so a
// send error's event is published like those of the logic and receive threads.
SendResult Host::SendTo(const std::weak_ptr<Peer>& weakPeer, Bytes data, DeliveryMethod method) {
    std::unique_lock lock(stateMutex);
    const auto peer = weakPeer.lock();
    if (!peer) return SendResult::NotConnected;
    if (options.maxQueuedBytes != 0 && IsReliable(method) && peer->State() == ConnectionState::Connected &&
        peer->QueuedBytes() + data.size() > options.maxQueuedBytes) {
        return SendResult::QueueFull;
    }
    const SendResult result = peer->Send(data, method, clock->Now());
    Publish(lock);
    return result;
}

void Host::Disconnect(const std::weak_ptr<Peer>& weakPeer) {
    std::unique_lock lock(stateMutex);
    if (const auto peer = weakPeer.lock()) peer->Close();
    Publish(lock);
}

int Host::RttOf(const std::weak_ptr<Peer>& weakPeer) {
    std::lock_guard lock(stateMutex);
    const auto peer = weakPeer.lock();
    return peer ? peer->AverageRttMs() : 0;
}

std::size_t Host::MtuOf(const std::weak_ptr<Peer>& weakPeer) {
    std::lock_guard lock(stateMutex);
    const auto peer = weakPeer.lock();
    return peer ? peer->Mtu() : InitialMtu;
}

} // namespace platform::rudp::detail
