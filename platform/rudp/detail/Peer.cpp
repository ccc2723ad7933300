/*
 * Runs one connection from its first request to its last resent Disconnect. Host feeds it
 * datagrams by source address and calls Update on each tick; the state decides what is accepted,
 * sent or dropped. Incoming channel messages pass through their channel and, when split, the
 * fragment assembler before they reach the host as events. Outgoing messages wait in the channels
 * or the unreliable queue until Flush packs them into the merge buffer, except reliable ones,
 * which may leave at once. There is no lock here: Host makes these calls while holding its
 * stateMutex.
 */
#include "platform/rudp/detail/Peer.hpp"

#include <algorithm>
#include <cerrno>

namespace platform::rudp::detail {

namespace {
// Channeled and Ack packets both carry the channel id at this byte.
constexpr std::size_t ChannelOffset = 3;
constexpr std::size_t MergedLengthSize = 2;

// Only these two errors end a connection from Update; after other send errors it lives on until a
// timeout or a close.
bool IsUnreachable(int error) { return error == EHOSTUNREACH || error == ENETUNREACH; }
} // namespace

Peer::Peer(PeerHost& owner, Address remoteAddress, int peerId, std::int64_t id64, std::uint8_t number)
    : host(owner),
      remote(remoteAddress),
      id(peerId),
      connectId(id64),
      connectionNumber(number),
      merge(*this),
      assembler(owner.Settings().fragmentLimits),
      mtu(owner.Settings().mtuDiscovery) {
    merge.SetConnectionNumber(connectionNumber);
}

int Peer::SendDatagram(Bytes datagram) {
    const int error = host.SendDatagram(remote, datagram);
    // A later successful send does not clear the error, so Update sees a failure from anywhere in
    // its tick.
    if (error != 0) lastSendError = error;
    return error;
}

// --- set-up and close ------------------------------------------------------------------

void Peer::StartConnecting(std::string_view key) {
    state = ConnectionState::Outcoming;
    connectRequest = BuildConnectRequest(connectionNumber, connectId, key);
    SendRaw(connectRequest);
}

void Peer::Accept() {
    state = ConnectionState::Connected;
    timeSinceLastPacket = Duration{};
    ResendAccept();
    host.PeerConnected(*this);
}

void Peer::ResendAccept() { SendRaw(BuildConnectAccept(connectId, connectionNumber)); }

// The Disconnect is built once and kept, so each resend carries the same bytes.
// timeSinceLastPacket is left running, because UpdateShuttingDown also gives up on a remote that
// has been silent too long.
void Peer::EnterShutdown() {
    state = ConnectionState::ShutdownRequested;
    shutdownPacket = BuildDisconnect(connectionNumber, connectId, {}, mtu.Mtu());
    shutdownTimer = Duration{};
    shutdownResendTimer = Duration{};
}

void Peer::Close(DisconnectReason reason) {
    // A second Close, or one after the remote closed, does nothing, so the disconnect is reported
    // once.
    if (state != ConnectionState::Connected && state != ConnectionState::Outcoming) return;
    EnterShutdown();
    SendRaw(shutdownPacket);
    // Reported now, without waiting for the remote's ShutdownOk; the later move to Disconnected
    // raises no event.
    host.PeerDisconnected(*this, DisconnectInfo{reason, 0, {}});
}

// Used when the host itself closes: it drops its peers right afterwards, so this is sent once,
// with no resend and no event.
void Peer::SendFinalDisconnect() {
    if (state != ConnectionState::Connected && state != ConnectionState::Outcoming) return;
    SendRaw(BuildDisconnect(connectionNumber, connectId, {}, mtu.Mtu()));
    state = ConnectionState::Disconnected;
}

// Ends the connection locally and sends nothing. Resetting timeSinceLastPacket starts the period
// for which Host::Tick keeps a closed peer before erasing it.
void Peer::ForceDisconnect(DisconnectReason reason, int socketError, Bytes data) {
    // Must be read before the state changes. A peer in ShutdownRequested has already been reported
    // by Close and gets no second event.
    const bool reported = state == ConnectionState::Connected || state == ConnectionState::Outcoming;
    state = ConnectionState::Disconnected;
    timeSinceLastPacket = Duration{};
    if (reported) host.PeerDisconnected(*this, DisconnectInfo{reason, socketError, {data.begin(), data.end()}});
}

// --- manager-level packets ---------------------------------------------------------------

void Peer::OnConnectAccept(const ConnectAccept& accept) {
    // A repeated accept also lands here, since the first one left Outcoming.
    if (state != ConnectionState::Outcoming || accept.connectId != connectId) {
        ++host.Stats().droppedUnexpected;
        return;
    }
    // The server may pick another number than we asked for: if it still held a peer for this
    // address with number 1, it answers with 2. The merge buffer stamps from its own copy, so both
    // must change together.
    connectionNumber = accept.connectionNumber;
    merge.SetConnectionNumber(connectionNumber);
    timeSinceLastPacket = Duration{};
    state = ConnectionState::Connected;
    host.PeerConnected(*this);
}

void Peer::OnDisconnect(Bytes packet) {
    // Both the id and the number must match, so a late Disconnect of an earlier connection from
    // this address cannot end this one.
    if (ReadI64(packet, 1) != connectId || ConnectionNumberOf(packet[0]) != connectionNumber) {
        ++host.Stats().droppedOldConnection;
        return;
    }
    const Bytes data = packet.subspan(DisconnectHeaderSize);
    if (state == ConnectionState::Connected) {
        ForceDisconnect(DisconnectReason::RemoteConnectionClose, 0, data);
    } else if (state == ConnectionState::Outcoming) {
        // A Disconnect that arrives before any accept is the server's refusal of our request.
        ForceDisconnect(DisconnectReason::ConnectionRejected, 0, data);
    }
    // Answer every matching Disconnect, resends included, so the remote stops resending.
    SendRaw(BuildSingleByte(PacketProperty::ShutdownOk));
}

void Peer::OnInvalidProtocol() {
    if (state != ConnectionState::Outcoming) {
        ++host.Stats().droppedUnexpected;
        return;
    }
    ForceDisconnect(DisconnectReason::InvalidProtocol);
}

// The server answers a packet from an address it has no peer for with a 1-byte PeerNotFound;
// we ask back with our connect id before believing it (a stray or spoofed byte is not enough).
void Peer::OnPeerNotFound(Bytes packet) {
    if (state != ConnectionState::Connected) {
        ++host.Stats().droppedNotConnected;
        return;
    }
    if (packet.size() == 1) {
        SendRaw(BuildPeerNotFoundCheck(0, connectId));
        return;
    }
    const auto check = ReadPeerNotFoundCheck(packet);
    // Step 1 is the server's reply to our step 0 and must return our own connect id. The full
    // exchange is: 1-byte PeerNotFound, our check with step 0, its check with step 1, then the
    // disconnect below.
    if (!check || check->step != 1 || check->connectId != connectId) {
        ++host.Stats().droppedMalformed;
        return;
    }
    ForceDisconnect(DisconnectReason::RemoteConnectionClose);
}

// --- peer-level packets -----------------------------------------------------------------

void Peer::OnPacket(Bytes packet, PacketProperty kind, SteadyTime now) {
    // MTU probes are built with number bits 0 by the peer library; accept them from any number
    // (they carry nothing that an old connection could confuse).
    const bool anyNumber =
        kind == PacketProperty::ShutdownOk || kind == PacketProperty::MtuCheck || kind == PacketProperty::MtuOk;
    // Checked before the timer is reset, so leftovers of an old connection do not keep this one
    // alive.
    if (!anyNumber && ConnectionNumberOf(packet[0]) != connectionNumber) {
        ++host.Stats().droppedOldConnection;
        return;
    }
    // This also runs for a closed peer, which therefore stays in the host's table while matching
    // packets keep coming.
    timeSinceLastPacket = Duration{};
    if (kind == PacketProperty::ShutdownOk) {
        if (state == ConnectionState::ShutdownRequested) state = ConnectionState::Disconnected;
        return;
    }
    if (kind == PacketProperty::Merged) {
        OnMerged(packet, now);
        return;
    }
    OnConnectedPacket(packet, kind, now);
}

// Walks the [u16 length][packet] entries after the header byte. Entries handled before a bad one
// stay handled; a bad length or header ends the walk, because the position of the next entry can
// no longer be relied on.
void Peer::OnMerged(Bytes packet, SteadyTime now) {
    std::size_t position = 1;
    while (position < packet.size()) {
        if (position + MergedLengthSize > packet.size()) {
            ++host.Stats().droppedBadMerged;
            return;
        }
        const std::size_t length = ReadU16(packet, position);
        position += MergedLengthSize;
        // position is at most packet.size() here, so the subtraction cannot wrap. In a 10-byte
        // datagram the first entry starts at 3, leaving 7 bytes: a length of 8 is rejected.
        if (length == 0 || length > packet.size() - position) {
            ++host.Stats().droppedBadMerged;
            return;
        }
        const Bytes inner = packet.subspan(position, length);
        position += length;
        const auto kind = ValidateHeader(inner);
        // A Merged packet inside another is refused, so unpacking never nests.
        if (!kind || *kind == PacketProperty::Merged) {
            ++host.Stats().droppedBadMerged;
            return;
        }
        // The entry is well formed and only stale, so the walk goes on. Unlike in OnPacket, MTU
        // probes get no exemption from the number check here.
        if (ConnectionNumberOf(inner[0]) != connectionNumber) {
            ++host.Stats().droppedOldConnection;
            continue;
        }
        OnConnectedPacket(inner, *kind, now);
    }
}

void Peer::OnConnectedPacket(Bytes packet, PacketProperty kind, SteadyTime now) {
    if (state != ConnectionState::Connected) {
        // Before the accept arrives the server resends whatever we do not ack, so nothing is lost.
        ++host.Stats().droppedNotConnected;
        return;
    }
    switch (kind) {
    case PacketProperty::Unreliable:
        // The payload starts right after the single header byte.
        host.MessageReceived(*this, Packet(packet.begin(), packet.end()), 1, DeliveryMethod::Unreliable);
        return;
    case PacketProperty::Channeled:
        OnChanneled(packet, now);
        return;
    case PacketProperty::Ack:
        OnAck(packet);
        return;
    case PacketProperty::Ping: {
        const std::uint16_t sequence = ReadU16(packet, 1);
        if (ping.ShouldAnswer(sequence)) SendRaw(BuildPong(connectionNumber, sequence, host.UtcTicks()));
        return;
    }
    case PacketProperty::Pong:
        ping.OnPong(ReadU16(packet, 1), now);
        return;
    case PacketProperty::MtuCheck:
    case PacketProperty::MtuOk:
        OnMtuProbe(packet, kind);
        return;
    default:
        ++host.Stats().droppedUnexpected;
        return;
    }
}

void Peer::OnChanneled(Bytes packet, SteadyTime now) {
    const std::uint8_t channelId = packet[ChannelOffset];
    if (channelId >= ChannelIdCount) {
        ++host.Stats().droppedBadChannel;
        return;
    }
    std::vector<Packet> delivered;
    // The datagram is a view into the host's receive buffer, which the next receive overwrites, so
    // a channel that holds packets back needs its own copy.
    Packet copy(packet.begin(), packet.end());
    Statistics& stats = host.Stats();
    switch (channelId) {
    case 0:
        reliableUnordered.ProcessPacket(std::move(copy), delivered, stats);
        break;
    case 2:
        reliableOrdered.ProcessPacket(std::move(copy), delivered, stats);
        break;
    default:
        // The sender never splits sequenced messages.
        if (IsFragmented(packet[0])) {
            ++stats.droppedBadFragment;
            return;
        }
        (channelId == 1 ? sequenced : reliableSequenced).ProcessPacket(std::move(copy), delivered, stats);
        break;
    }
    for (Packet& item : delivered) {
        // A piece past the reassembly bounds closes the connection: nothing after it is taken.
        if (state != ConnectionState::Connected) return;
        Deliver(std::move(item), channelId, now);
    }
}

void Peer::Deliver(Packet packet, std::uint8_t channelId, SteadyTime now) {
    const DeliveryMethod method = DeliveryMethodOfChannel(channelId);
    if (!IsFragmented(packet[0])) {
        host.MessageReceived(*this, std::move(packet), ChanneledHeaderSize, method);
        return;
    }
    Packet message;
    Statistics& stats = host.Stats();
    // Complete fills message with a packet laid out like an unsplit one, so both are reported with
    // the same payload offset.
    const FragmentAssembler::Result added = assembler.Add(packet, now, message);
    switch (added.outcome) {
    case FragmentAssembler::Outcome::Complete:
        // Reported with the channel's own method (the peer library reports ReliableUnordered).
        host.MessageReceived(*this, std::move(message), ChanneledHeaderSize, method);
        return;
    case FragmentAssembler::Outcome::Malformed:
        ++stats.droppedBadFragment;
        return;
    case FragmentAssembler::Outcome::Refused:
        ++stats.messagesRefused;
        ++stats.droppedFragmentLimit;
        // The message is lost but the connection stays up, unlike OverLimit, which closes it.
        host.MessageRefused(*this, added.leastBytes);
        return;
    case FragmentAssembler::Outcome::Discarded:
        ++stats.droppedFragmentLimit;
        return;
    case FragmentAssembler::Outcome::OverLimit:
        ++stats.droppedFragmentLimit;
        Close(DisconnectReason::ReassemblyLimit);
        return;
    case FragmentAssembler::Outcome::Incomplete:
        return;
    }
}

void Peer::OnAck(Bytes packet) {
    Statistics& stats = host.Stats();
    switch (packet[ChannelOffset]) {
    case 0:
        reliableUnordered.ProcessAck(packet, stats);
        return;
    case 1:
        sequenced.ProcessAck(packet, stats);
        return;
    case 2:
        reliableOrdered.ProcessAck(packet, stats);
        return;
    case 3:
        reliableSequenced.ProcessAck(packet, stats);
        return;
    default:
        ++stats.droppedBadChannel;
        return;
    }
}

void Peer::OnMtuProbe(Bytes packet, PacketProperty kind) {
    const auto probed = ReadMtuProbe(packet);
    if (!probed) {
        ++host.Stats().droppedMalformed;
        return;
    }
    if (kind == PacketProperty::MtuOk) {
        mtu.OnOkReceived(*probed);
        // The merge buffer keeps its own limit and would go on packing to the old size without
        // this.
        merge.SetMtu(mtu.Mtu());
        return;
    }
    mtu.OnCheckReceived();
    Packet echo(packet.begin(), packet.end());
    // Only the kind bits change; number bits, size and contents go back as they came.
    echo[0] = static_cast<std::uint8_t>((echo[0] & ~KindMask) | static_cast<std::uint8_t>(PacketProperty::MtuOk));
    SendRaw(echo);
}

// --- sending ---------------------------------------------------------------------------

Packet Peer::ChanneledPacket(Bytes data, std::uint8_t channelId) const {
    Packet packet = PacketWithHeader<ChanneledHeaderSize>(data);
    // The number may still change: a packet queued while connecting is stamped again by
    // MergeBuffer::Queue with the number the accept brought.
    packet[0] = HeaderByte(PacketProperty::Channeled, connectionNumber);
    packet[ChannelOffset] = channelId;
    return packet;
}

SendResult Peer::Send(Bytes data, DeliveryMethod method, SteadyTime now) {
    // Sending while Outcoming is allowed: messages wait in their queues, since only a connected
    // peer flushes.
    if (state != ConnectionState::Connected && state != ConnectionState::Outcoming) {
        return SendResult::NotConnected;
    }
    // Discovery only ever raises this size, so a packet that fits now still fits when it is
    // flushed later.
    const std::size_t limit = mtu.Mtu();
    switch (method) {
    case DeliveryMethod::Unreliable: {
        // With a limit of 1000, 999 bytes of data pass and 1000 are TooBig. Only the two reliable
        // methods in SendReliable split larger data.
        if (data.size() + 1 > limit) return SendResult::TooBig;
        Packet packet = PacketWithHeader<1>(data);
        packet[0] = HeaderByte(PacketProperty::Unreliable, connectionNumber);
        unreliableQueue.push_back(std::move(packet));
        return SendResult::Queued;
    }
    case DeliveryMethod::Sequenced:
    case DeliveryMethod::ReliableSequenced: {
        if (data.size() + ChanneledHeaderSize > limit) return SendResult::TooBig;
        const std::uint8_t channelId = *ChannelIdOf(method);
        (channelId == 1 ? sequenced : reliableSequenced).Enqueue(ChanneledPacket(data, channelId));
        return SendResult::Queued;
    }
    case DeliveryMethod::ReliableUnordered:
    case DeliveryMethod::ReliableOrdered:
        return SendReliable(data, *ChannelIdOf(method), now);
    }
    return SendResult::InvalidMethod;
}

SendResult Peer::SendReliable(Bytes data, std::uint8_t channelId, SteadyTime now) {
    ReliableChannel& channel = channelId == 0 ? reliableUnordered : reliableOrdered;
    const std::size_t limit = mtu.Mtu();
    if (data.size() + ChanneledHeaderSize <= limit) {
        channel.Enqueue(ChanneledPacket(data, channelId));
    } else {
        // All pieces are made before the first is queued, so a message that is TooBig leaves
        // nothing in the channel and uses up no fragment id. The id wraps from 65535 to 0.
        auto pieces = SplitIntoFragments(data, channelId, nextFragmentId, limit);
        if (!pieces) return SendResult::TooBig;
        nextFragmentId = static_cast<std::uint16_t>(nextFragmentId + 1);
        for (Packet& piece : *pieces)
            channel.Enqueue(std::move(piece));
    }
    // Without this a request waits up to one tick before it leaves. The packets are stamped
    // and timed as the tick would, so acks and resends go on unchanged; the merge buffer is
    // empty between ticks, so what goes out here is only this message.
    if (host.Settings().sendReliableAtOnce && state == ConnectionState::Connected) {
        channel.SendNew(now, merge);
        merge.Flush();
    }
    return SendResult::Queued;
}

// --- ticks -----------------------------------------------------------------------------

void Peer::Update(Duration elapsed, SteadyTime now) {
    // Errors from sends made between ticks are forgotten here; only this tick's own sends can end
    // the connection below.
    lastSendError = 0;
    switch (state) {
    case ConnectionState::Outcoming:
        UpdateConnecting(elapsed);
        break;
    case ConnectionState::Connected:
        UpdateConnected(elapsed, now);
        break;
    case ConnectionState::ShutdownRequested:
        UpdateShuttingDown(elapsed);
        break;
    case ConnectionState::Incoming:
    case ConnectionState::Disconnected:
        timeSinceLastPacket += elapsed;
        break;
    }
    // Done last, so the state does not change in the middle of a flush. If the handler above
    // already disconnected or closed the peer, this raises no second event.
    if (IsUnreachable(lastSendError)) ForceDisconnect(DisconnectReason::HostUnreachable, lastSendError);
}

void Peer::UpdateConnecting(Duration elapsed) {
    connectTimer += elapsed;
    if (connectTimer <= host.Settings().reconnectDelay) return;
    // Set to zero rather than reduced by the delay, so one long tick causes one resend and not a
    // burst.
    connectTimer = Duration{};
    // StartConnecting sent the first request, so a maximum of 10 means 11 requests in all, with
    // failure when the delay runs out for the eleventh time.
    if (++connectAttempts > host.Settings().maxConnectAttempts) {
        ForceDisconnect(DisconnectReason::ConnectionFailed);
        return;
    }
    SendRaw(connectRequest);
}

void Peer::UpdateConnected(Duration elapsed, SteadyTime now) {
    const PeerSettings& settings = host.Settings();
    timeSinceLastPacket += elapsed;
    if (timeSinceLastPacket > settings.disconnectTimeout) {
        ForceDisconnect(DisconnectReason::Timeout);
        return;
    }
    // The interval is read afresh on each tick, so Host::SetPingInterval also applies to
    // connections already open.
    if (const auto sequence = ping.Update(elapsed, now, settings.pingInterval)) {
        SendRaw(BuildPing(connectionNumber, *sequence));
    }
    if (const auto probe = mtu.Update(elapsed)) {
        // Sent directly, because the probe is larger than the size the merge buffer packs to.
        // EMSGSIZE means it cannot leave this machine, so discovery stops at the current size; the
        // host raises no error event for it.
        if (SendDatagram(BuildMtuProbe(connectionNumber, *probe)) == EMSGSIZE) {
            mtu.OnProbeSendFailed();
            lastSendError = 0;
        }
    }
    // A stalled message had its pieces acknowledged: the connection cannot go on without it.
    if (const std::size_t stalled = assembler.Expire(now); stalled > 0) {
        host.Stats().reassembliesExpired += stalled;
        Close(DisconnectReason::ReassemblyLimit);
        return;
    }
    Flush(now);
}

// Everything goes through one merge buffer, so packets of different channels can share a datagram.
// The closing merge.Flush leaves that buffer empty, which SendReliable counts on between ticks.
void Peer::Flush(SteadyTime now) {
    Statistics& stats = host.Stats();
    const Duration resendDelay = ping.ResendDelay();
    while (!unreliableQueue.empty()) {
        // Queue either sends the packet or copies it into its buffer, so it can be popped right
        // after.
        merge.Queue(unreliableQueue.front());
        unreliableQueue.pop_front();
    }
    reliableUnordered.Flush(now, resendDelay, merge, stats);
    sequenced.Flush(merge, stats);
    reliableOrdered.Flush(now, resendDelay, merge, stats);
    reliableSequenced.Flush(merge, stats);
    merge.Flush();
}

void Peer::UpdateShuttingDown(Duration elapsed) {
    const PeerSettings& settings = host.Settings();
    timeSinceLastPacket += elapsed;
    shutdownTimer += elapsed;
    // shutdownTimer bounds the whole wait even if the remote keeps sending other packets, which
    // reset only timeSinceLastPacket.
    if (shutdownTimer >= settings.shutdownTimeout || timeSinceLastPacket > settings.disconnectTimeout) {
        state = ConnectionState::Disconnected;
        // Starts the host's retention period from now instead of from the last packet heard.
        timeSinceLastPacket = Duration{};
        return;
    }
    shutdownResendTimer += elapsed;
    if (shutdownResendTimer >= settings.shutdownResend) {
        shutdownResendTimer = Duration{};
        SendRaw(shutdownPacket);
    }
}

} // namespace platform::rudp::detail
