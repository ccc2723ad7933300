#pragma once
// What a manager reports, and the listener it reports to. Events are queued by the library's
// threads and delivered only inside NetManager::PollEvents, on the polling thread.

#include <any>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/rudp/Address.hpp"
#include "platform/rudp/DeliveryMethod.hpp"
#include "platform/rudp/DisconnectInfo.hpp"
#include "platform/rudp/NetPeer.hpp"

namespace platform::rudp {

// One complete incoming message. packet holds the library's header then the payload (a
// reassembled message is rebuilt as one unfragmented packet, payload at offset 4).
struct ReceivedMessage {
    std::vector<std::uint8_t> packet;
    std::size_t payloadOffset = 0;
    DeliveryMethod method = DeliveryMethod::Unreliable;
    // Whatever the decode hook returned for this message on the receive thread; empty when no
    // hook is set or the hook threw.
    std::any decoded;

    [[nodiscard]] std::span<const std::uint8_t> Payload() const {
        return std::span<const std::uint8_t>(packet).subspan(payloadOffset);
    }
};

// Subscribe by overriding; the defaults ignore the event. Called on the thread that calls
// PollEvents, never on the library's threads. The peer handles stay safe to keep.
class EventListener {
public:
    virtual ~EventListener() = default;
    virtual void OnPeerConnected(const NetPeer& /*peer*/) {}
    virtual void OnPeerDisconnected(const NetPeer& /*peer*/, const DisconnectInfo& /*info*/) {}
    // A datagram the OS refused to send (errno), e.g. EHOSTUNREACH.
    virtual void OnNetworkError(const Address& /*address*/, int /*socketErrorCode*/) {}
    // The message may be moved from.
    virtual void OnNetworkReceive(const NetPeer& /*peer*/, ReceivedMessage& /*message*/) {}
    // A message that alone passes the reassembly bytes was refused whole, at the first of its
    // pieces that showed it; leastBytes is what its pieces announce at least. The connection
    // goes on: the message's pieces are acknowledged and dropped, and nothing else is lost.
    virtual void OnMessageRefused(const NetPeer& /*peer*/, std::size_t /*leastBytes*/) {}
};

} // namespace platform::rudp
