#include "messaging/LiteNetClient.hpp"

#include "messaging/codec/JSONCodec.hpp"
#include "platform/log/Guarded.hpp"
#include "platform/log/Log.hpp"

#include <any>
#include <chrono>
#include <optional>
#include <stdexcept>

namespace RozIz::Libs {

using Kestrum::NodeRef;
using platform::rudp::DeliveryMethod;

namespace {

constexpr auto UpdatePeriod = std::chrono::milliseconds(15);
constexpr auto PingInterval = std::chrono::milliseconds(2000);

// The tree in one frame, or absent when the frame is bad. Nothing escapes: on the receive
// thread a failure must not stop the library, on the main thread it must not cut short the
// delivery of the frames queued behind this one.
[[nodiscard]] NodeRef TryDecode(std::span<const std::uint8_t> payload) noexcept {
    try {
        return Kestrum::JSON::LoadFromQuickLzBytes(payload);
    } catch (...) { // a malformed frame, or no memory for its tree
        return {};
    }
}

// Runs on the receive thread. It touches only the bytes given, the locked buffer pool and
// the codec's per-thread tables.
std::any DecodeFrame(std::span<const std::uint8_t> payload) {
    if (NodeRef tree = TryDecode(payload); !tree.IsAbsent()) {
        return tree.Ptr();
    }
    return {};
}

[[nodiscard]] NodeRef DecodedTree(const platform::rudp::ReceivedMessage& message) {
    if (const auto* tree = std::any_cast<std::shared_ptr<Kestrum::JSONNode>>(&message.decoded)) {
        if (const NodeRef node(*tree); !node.IsNullLike()) {
            return node;
        }
    }
    // The receive thread gave nothing: try once more here before dropping the frame.
    return TryDecode(message.Payload());
}

} // namespace

LiteNetClient::LiteNetClient(std::string_view address, int port, std::string_view connectionKey)
    : _netClient(std::make_unique<platform::rudp::NetManager>(static_cast<platform::rudp::EventListener&>(*this))) {
    if (port <= 0 || port > 65535) {
        throw std::invalid_argument("Invalid address: " + std::string(address));
    }
    _netClient->SetDecodeHook(DecodeFrame);
    if (!_netClient->Start()) {
        throw std::runtime_error("No local socket for the connection");
    }
    const auto connecting = _netClient->Connect(address, static_cast<std::uint16_t>(port), connectionKey);
    if (!connecting) {
        throw std::invalid_argument(connecting.error);
    }
    _netClient->SetUpdateTime(UpdatePeriod);
    _netClient->SetPingInterval(PingInterval);
}

LiteNetClient::~LiteNetClient() { Dispose(); }

TransportFactory LiteNetClient::Factory() {
    return [](const TransportEndpoint& endpoint) -> std::shared_ptr<NetworkClient> {
        try {
            return std::make_shared<LiteNetClient>(endpoint.address, endpoint.port, endpoint.connectionKey);
        } catch (const std::exception& failure) {
            platform::log::Debug(std::string("Cannot connect: ") + failure.what());
            return nullptr;
        }
    };
}

bool LiteNetClient::Connected() const { return ConnectedPeer().has_value(); }

std::optional<platform::rudp::NetPeer> LiteNetClient::ConnectedPeer() const {
    if (_netClient == nullptr) {
        return std::nullopt;
    }
    auto peer = _netClient->FirstPeer();
    if (!peer || peer->State() != platform::rudp::ConnectionState::Connected) {
        return std::nullopt;
    }
    return peer;
}

void LiteNetClient::Dispose() {
    if (_netClient != nullptr) {
        _netClient->Stop(true);
        retired_.push_back(std::move(_netClient));
    }
}

void LiteNetClient::Update() {
    if (_netClient != nullptr) {
        _netClient->PollEvents();
    }
    retired_.clear();
}

void LiteNetClient::Send(const platform::rudp::NetPeer& peer, const NodeRef& envelope, DeliveryMethod method) {
    const Kestrum::BufferLease frame = Kestrum::SaveToQuickLzBuffer(*envelope);
    // A peer lost since it was looked up sends nothing; the handle stays safe to use.
    (void)peer.Send(frame->Content(), method);
}

void LiteNetClient::Request(std::string_view route, const NodeRef& body, ReplyCallback callback) {
    // One look-up: the logic thread may drop the peer at any moment, so it is not asked twice.
    const auto peer = ConnectedPeer();
    if (!peer) {
        return; // dropped: the callback is not kept and never runs
    }
    const auto request = router_.MakeRequest(route, body, std::move(callback));
    Send(*peer, request.envelope, DeliveryMethod::ReliableOrdered);
}

void LiteNetClient::Notify(std::string_view route, const NodeRef& body) {
    const auto peer = ConnectedPeer();
    if (!peer) {
        return;
    }
    Send(*peer, router_.MakeNotify(route, body), DeliveryMethod::ReliableUnordered);
}

void LiteNetClient::OnPeerDisconnected(const platform::rudp::NetPeer&, const platform::rudp::DisconnectInfo&) {
    if (OnDisconnect) {
        platform::log::RunGuarded("Disconnect", OnDisconnect);
    }
}

void LiteNetClient::OnNetworkReceive(const platform::rudp::NetPeer&, platform::rudp::ReceivedMessage& message) {
    if (const NodeRef frame = DecodedTree(message); !frame.IsAbsent()) {
        router_.Dispatch(frame, OnPush);
    }
}

} // namespace RozIz::Libs
