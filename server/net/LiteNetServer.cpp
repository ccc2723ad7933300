/*
 * Carries enveloped messages between the reliable-UDP manager and the server's callbacks. The
 * decode hook turns payloads into trees on the receive thread; Update then polls the manager,
 * whose events create clients, end them or pass their trees through envelope parsing to a
 * callback. Replies and pushes take the opposite path and meet in PushToPeer, which also closes a
 * client whose queue is full. Two maps, filled and emptied together, tie the library's peer ids to
 * the process-wide client ids. Closing has two stages: RemoveClient only marks the client, and the
 * later disconnect event erases it and tells the owner.
 */
#include "server/net/LiteNetServer.hpp"

#include "messaging/codec/JSONCodec.hpp"
#include "platform/log/Guarded.hpp"
#include "platform/log/Log.hpp"
#include "server/net/ServerEnvelope.hpp"

#include <any>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace server::net {

using Kestrum::NodeRef;
using platform::rudp::DeliveryMethod;
using platform::rudp::DisconnectReason;
using platform::rudp::NetPeer;

namespace {

// Process-wide, so ids stay unique across the ports of one server.
std::atomic<std::uint64_t> nextClientNumber{1};

// Why a frame did not decode: the codec's text, which names no byte of the input.
struct UndecodableFrame {
    std::string why;
};

// Runs on the receive thread: the tree, or why there is none.
std::any DecodeFrame(std::span<const std::uint8_t> payload) {
    try {
        // The std::any must hold exactly the shared_ptr type that OnNetworkReceive casts to; any
        // other type would be counted there as an undecodable frame.
        return Kestrum::JSON::LoadFromQuickLzBytes(payload).Ptr();
    } catch (const std::exception& failure) {
        return UndecodableFrame{failure.what()};
    }
}

[[nodiscard]] std::string_view ReasonName(DisconnectReason reason) {
    switch (reason) {
    case DisconnectReason::ConnectionFailed:
        return "connection failed";
    case DisconnectReason::Timeout:
        return "timed out";
    case DisconnectReason::HostUnreachable:
        return "host unreachable";
    case DisconnectReason::RemoteConnectionClose:
        return "closed by the client";
    case DisconnectReason::DisconnectPeerCalled:
        return "closed by the server";
    case DisconnectReason::ConnectionRejected:
        return "rejected";
    case DisconnectReason::InvalidProtocol:
        return "invalid protocol";
    case DisconnectReason::UnknownHost:
        return "unknown host";
    case DisconnectReason::ReassemblyLimit:
        return "half-received messages over the bounds";
    }
    // Reached only by a value without a case above, so the disconnect line still gets a text.
    return "unknown reason";
}

[[nodiscard]] platform::rudp::NetManagerOptions ManagerOptions(const NetworkServerOptions& options) {
    const auto address = platform::rudp::Address::ParseLiteral(options.bindAddress, options.port);
    // The socket is opened for IPv4 only, so an IPv6 literal is refused here, before a manager
    // exists.
    if (!address || address->IsV6()) {
        throw std::invalid_argument("not an IPv4 address: " + options.bindAddress);
    }
    platform::rudp::NetManagerOptions manager;
    manager.acceptConnections = true;
    manager.connectionKey = options.connectionKey;
    manager.maxConnections = options.maxClients;
    manager.maxConnectionsPerAddress = options.maxClientsPerAddress;
    // Closed peers linger in the library's table for a few seconds; leave them room so that
    // reconnecting clients are not refused while the server is below its own bound.
    manager.maxPeers = options.maxClients * 2;
    // For example, maxClients 100 gives maxConnections 100 and maxPeers 200.
    manager.bindAddressV4 = options.bindAddress;
    manager.ipv6 = false;
    manager.maxReassemblies = options.maxPartialMessages;
    manager.maxReassemblyBytes = options.maxMessageBytes;
    // A send that would pass this bound comes back as QueueFull, which PushToPeer answers by
    // closing the client.
    manager.maxQueuedBytes = options.maxQueuedBytes;
    return manager;
}

} // namespace

LiteNetServer::LiteNetServer(NetworkServerOptions options)
    : options_(std::move(options)),
      clock_(options_.clock ? options_.clock : std::make_shared<platform::rudp::SystemClock>()),
      framesLog_(options_.name + ": ", SummaryInterval),
      refusedMessagesLog_(options_.name + ": ", SummaryInterval),
      nextConnectSummary_(clock_->Now() + SummaryInterval) {
    // The cast is made here because EventListener is a private base: inside make_unique the
    // conversion would not be accessible.
    manager_ = std::make_unique<platform::rudp::NetManager>(static_cast<platform::rudp::EventListener&>(*this),
                                                            ManagerOptions(options_));
    // Set before Start, so that the first payload received already goes through the hook.
    manager_->SetDecodeHook(DecodeFrame);
    if (!manager_->Start(options_.port)) {
        throw std::runtime_error("cannot listen on " + options_.bindAddress + ":" + std::to_string(options_.port));
    }
    // Read back from the manager, since with options_.port 0 the system picks the port.
    port_ = manager_->LocalPort();
    Log("listening on " + options_.bindAddress + ":" + std::to_string(port_));
}

// Clients still present are reported through OnRemovePeer here too, so whatever that callback uses
// must outlive the server unless Dispose was called earlier.
LiteNetServer::~LiteNetServer() { Dispose(); }

void LiteNetServer::Update() {
    if (disposed_) {
        return;
    }
    // Polling comes before the deadline check, so a client whose sign-in completes during this
    // poll is not closed as late.
    manager_->PollEvents();
    const platform::rudp::SteadyTime now = clock_->Now();
    CloseLateSignIns(now);
    SummarizeRefusedConnections(now);
    framesLog_.Flush(now);
    refusedMessagesLog_.Flush(now);
}

// One timeout applies to all entries and they are queued in order of connecting, so the walk can
// stop at the first anonymous client still in time. With a timeout of 10 s and anonymous clients
// aged 12, 10 and 4 s, the first two are closed and the third ends the walk.
void LiteNetServer::CloseLateSignIns(platform::rudp::SteadyTime now) {
    while (!awaitingSignIn_.empty()) {
        const auto& [id, since] = awaitingSignIn_.front();
        const auto found = clients_.find(id);
        if (found != clients_.end() && !found->second.signedIn && !found->second.closing) {
            if (now - since < options_.signInTimeout) {
                return;
            }
            ++counters_.lateSignIns;
            Log("client " + id + " did not sign in within " +
                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(options_.signInTimeout).count()) +
                " s: closed");
            // Leaves the queue alone, so the reference to the front entry's id stays valid until
            // pop_front below.
            RemoveClient(id);
        }
        awaitingSignIn_.pop_front();
    }
}

// One line per interval at most, however many requests came: a flood is told, not echoed.
void LiteNetServer::SummarizeRefusedConnections(platform::rudp::SteadyTime now) {
    if (now < nextConnectSummary_) {
        return;
    }
    nextConnectSummary_ = now + SummaryInterval;
    const platform::rudp::Statistics stats = manager_->GetStatistics();
    // The manager's figures are running totals, so the exchange stores the new total and yields
    // the old one: 12 at the last summary and 15 now gives 3.
    const std::uint64_t wrongKey = stats.refusedWrongKey - std::exchange(summarizedWrongKey_, stats.refusedWrongKey);
    const std::uint64_t noRoom = stats.refusedNoRoom - std::exchange(summarizedNoRoom_, stats.refusedNoRoom);
    if (wrongKey + noRoom == 0) {
        return;
    }
    Log("refused " + std::to_string(wrongKey + noRoom) + " connect requests in the last " +
        std::to_string(SummaryInterval.count()) + " s: " + std::to_string(wrongKey) + " with a wrong key, " +
        std::to_string(noRoom) + " over the connection bounds");
}

void LiteNetServer::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the callbacks run, so a second call returns at once and the owner is not told
    // twice.
    disposed_ = true;
    // The ids are copied and the containers emptied first: a send made from OnRemovePeer then
    // finds no client and is dropped, and a disconnect event raised by Stop finds no entry to
    // report again.
    std::vector<ClientId> gone;
    gone.reserve(clients_.size());
    for (const auto& [id, client] : clients_) {
        gone.push_back(id);
    }
    clients_.clear();
    clientOfPeer_.clear();
    awaitingSignIn_.clear();
    for (const ClientId& id : gone) {
        Log("client " + id + " disconnected (server stopping)");
        if (OnRemovePeer) {
            platform::log::RunGuarded("removing client " + id, [&] { OnRemovePeer(id); });
        }
    }
    manager_->Stop(true);
    Log("stopped");
}

void LiteNetServer::PushToClientsInWorld(std::span<const ClientId> clients, std::string_view route, const NodeRef& data,
                                         DeliveryMethod mode) {
    // Declared outside the try block because the lease must keep the encoded bytes alive through
    // the send loop.
    Kestrum::BufferLease frame;
    try {
        frame = ServerEnvelope::EncodePush(route, data);
    } catch (const std::exception& failure) {
        // One failed encoding counts once, however many clients the push was for.
        ++counters_.sendsFailed;
        Log("push " + std::string(route) + " not sent: " + failure.what());
        return;
    }
    for (const ClientId& client : clients) {
        PushToPeer(client, frame->Content(), mode);
    }
}

void LiteNetServer::PushToPeer(const ClientId& client, std::span<const std::uint8_t> frame, DeliveryMethod mode) {
    const auto found = clients_.find(client);
    if (found == clients_.end() || found->second.closing) {
        return;
    }
    // A full queue counts as a slow reader and not as a failed send; NotConnected is not counted
    // at all.
    const auto result = found->second.peer.Send(frame, mode);
    if (result == platform::rudp::SendResult::QueueFull) {
        ++counters_.slowReaders;
        Log("client " + client + " does not read: over " + std::to_string(options_.maxQueuedBytes) +
            " bytes queued for it, disconnected");
        RemoveClient(client);
    } else if (result != platform::rudp::SendResult::Queued && result != platform::rudp::SendResult::NotConnected) {
        ++counters_.sendsFailed;
    }
}

void LiteNetServer::PushToClient(const ClientId& client, std::string_view route, const NodeRef& data,
                                 DeliveryMethod mode) {
    // Message id 0 marks a push, while a reply carries the id of its request.
    Send(client, ServerEnvelope::Make(0, route, data), mode);
}

void LiteNetServer::ResponseToClient(const ClientId& client, std::int32_t msgId, std::string_view route,
                                     const NodeRef& data) {
    Send(client, ServerEnvelope::Make(msgId, route, data), DeliveryMethod::ReliableOrdered);
}

void LiteNetServer::Send(const ClientId& client, const NodeRef& envelope, DeliveryMethod mode) {
    // Spares the encoding for an unknown client; one that is closing is turned away later, in
    // PushToPeer.
    if (!clients_.contains(client)) {
        return;
    }
    try {
        const Kestrum::BufferLease frame = Kestrum::SaveToQuickLzBuffer(*envelope);
        PushToPeer(client, frame->Content(), mode);
    } catch (const std::exception& failure) {
        ++counters_.sendsFailed;
        Log("message to client " + client + " not sent: " + failure.what());
    }
}

void LiteNetServer::ClientSignedIn(const ClientId& client) {
    if (const auto found = clients_.find(client); found != clients_.end()) {
        // The client's entry in awaitingSignIn_ stays and is skipped once it reaches the front.
        found->second.signedIn = true;
    }
}

void LiteNetServer::RemoveClient(const ClientId& client) {
    const auto found = clients_.find(client);
    if (found == clients_.end() || found->second.closing) {
        return;
    }
    // The entry stays in clients_, and in ClientCount, until the disconnect event. The flag stops
    // further sends and frames meanwhile and makes a second call do nothing.
    found->second.closing = true;
    found->second.peer.Disconnect(); // its disconnect event ends the client in a later Update
}

void LiteNetServer::RemoveAllPeers() {
    std::vector<ClientId> all;
    all.reserve(clients_.size());
    for (const auto& [id, client] : clients_) {
        all.push_back(id);
    }
    for (const ClientId& id : all) {
        RemoveClient(id);
    }
}

// The pointer leads into clientOfPeer_ and is valid only until that entry is erased; callers that
// go on to run callbacks must copy the id.
const ClientId* LiteNetServer::ClientOf(const NetPeer& peer) const {
    const auto found = clientOfPeer_.find(peer.Id());
    return found == clientOfPeer_.end() ? nullptr : &found->second;
}

// The connection bounds are the reliable-UDP layer's: a connection over them is never made.
void LiteNetServer::OnPeerConnected(const NetPeer& peer) {
    // fetch_add returns the number before the increment, so the first client of the process is
    // "1", and a second server continues the same count.
    ClientId id = std::to_string(nextClientNumber.fetch_add(1));
    clientOfPeer_.emplace(peer.Id(), id);
    clients_.emplace(id, Client{peer});
    // The sign-in time starts when Update handles the event, not when the connection request
    // arrived.
    awaitingSignIn_.emplace_back(id, clock_->Now());
    Log("client " + id + " connected from " + peer.RemoteAddress().ToString());
}

void LiteNetServer::OnPeerDisconnected(const NetPeer& peer, const platform::rudp::DisconnectInfo& info) {
    const auto found = clientOfPeer_.find(peer.Id());
    if (found == clientOfPeer_.end()) {
        return;
    }
    // Copied because the erase below destroys the string, and the log line and callback still need
    // it.
    const ClientId id = found->second;
    clientOfPeer_.erase(found);
    clients_.erase(id);
    Log("client " + id + " disconnected (" + std::string(ReasonName(info.reason)) + ")");
    // Both maps have forgotten the client by now, so anything the callback sends to this id is
    // dropped.
    if (OnRemovePeer) {
        platform::log::RunGuarded("removing client " + id, [&] { OnRemovePeer(id); });
    }
}

void LiteNetServer::OnNetworkReceive(const NetPeer& peer, platform::rudp::ReceivedMessage& message) {
    const ClientId* known = ClientOf(peer);
    if (known == nullptr) {
        return;
    }
    const ClientId id = *known; // a copy: the callbacks may end the client
    // at() cannot miss here: an id found through clientOfPeer_ has its entry in clients_, as the
    // two are added and erased together.
    if (clients_.at(id).closing) {
        return;
    }
    const auto* tree = std::any_cast<std::shared_ptr<Kestrum::JSONNode>>(&message.decoded);
    // The pointer form of any_cast gives null on another type, which covers an UndecodableFrame; a
    // null tree is dropped the same way.
    if (tree == nullptr || *tree == nullptr) {
        ++counters_.framesDropped;
        const auto* undecodable = std::any_cast<UndecodableFrame>(&message.decoded);
        framesLog_.Note(clock_->Now(), "dropped an undecodable frame from client " + id + ": " +
                                           (undecodable != nullptr ? undecodable->why : "no tree"));
        return;
    }
    Deliver(id, NodeRef(*tree));
}

// Only the message is lost: nothing here closes the client.
void LiteNetServer::OnMessageRefused(const NetPeer& peer, std::size_t leastBytes) {
    if (const ClientId* id = ClientOf(peer)) {
        refusedMessagesLog_.Note(clock_->Now(), "refused a message of at least " + std::to_string(leastBytes) +
                                                    " bytes from client " + *id + ": over the " +
                                                    std::to_string(options_.maxMessageBytes) + "-byte bound");
    }
}

void LiteNetServer::Deliver(const ClientId& client, const NodeRef& frame) {
    auto envelope = ServerEnvelope::Parse(frame);
    if (!envelope) {
        ++counters_.envelopesDropped;
        return;
    }
    // Id 0 goes out as a notification, which gets no reply; id 5 goes out as a request, and the
    // handler needs that id to answer. A frame whose callback is not set is dropped uncounted.
    if (envelope->msgId == 0) {
        if (OnClientNotify) {
            platform::log::RunGuarded("notification from client " + client,
                                      [&] { OnClientNotify(client, envelope->route, envelope->data); });
        }
    } else if (OnClientRequest) {
        platform::log::RunGuarded("request from client " + client,
                                  [&] { OnClientRequest(client, envelope->msgId, envelope->route, envelope->data); });
    }
}

// The name in front tells apart the lines of several servers in one process.
void LiteNetServer::Log(const std::string& line) const { platform::log::Debug(options_.name + ": " + line); }

} // namespace server::net
