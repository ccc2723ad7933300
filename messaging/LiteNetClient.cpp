#include "messaging/LiteNetClient.hpp"

#include "messaging/Guarded.hpp"
#include "messaging/codec/JSONCodec.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "platform/log/Log.hpp"

#include <any>
#include <chrono>
#include <stdexcept>

namespace RozIz::Libs {

using Kestrum::NodeRef;
using platform::rudp::DeliveryMethod;

namespace {

constexpr auto UpdatePeriod = std::chrono::milliseconds(15);
constexpr auto PingInterval = std::chrono::milliseconds(2000);

// Runs on the receive thread: decompress and decode, or nothing when the frame is bad.
// It touches only the bytes given, the locked buffer pool and the codec's per-thread tables.
std::any DecodeFrame(std::span<const std::uint8_t> payload) {
    try {
        return Kestrum::JSON::LoadFromQuickLzBytes(payload).Ptr();
    } catch (const Kestrum::JSONError&) {
        return {};
    }
}

[[nodiscard]] NodeRef DecodedTree(const platform::rudp::ReceivedMessage& message) {
    if (const auto* tree = std::any_cast<std::shared_ptr<Kestrum::JSONNode>>(&message.decoded)) {
        if (const NodeRef node(*tree); !node.IsNullLike()) {
            return node;
        }
    }
    // The receive thread gave nothing: try once more here before dropping the frame.
    try {
        return Kestrum::JSON::LoadFromQuickLzBytes(message.Payload());
    } catch (const Kestrum::JSONError&) {
        return {};
    }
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

bool LiteNetClient::Connected() const {
    if (_netClient == nullptr) {
        return false;
    }
    const auto peer = _netClient->FirstPeer();
    return peer && peer->State() == platform::rudp::ConnectionState::Connected;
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

void LiteNetClient::Send(const NodeRef& envelope, DeliveryMethod method) const {
    const auto peer = _netClient->FirstPeer();
    const Kestrum::BufferLease frame = Kestrum::SaveToQuickLzBuffer(*envelope);
    (void)peer->Send(frame->Content(), method);
}

void LiteNetClient::Request(std::string_view route, const NodeRef& body, ReplyCallback callback) {
    if (!Connected()) {
        return; // dropped: the callback is not kept and never runs
    }
    const auto request = router_.MakeRequest(route, body, std::move(callback));
    Send(request.envelope, DeliveryMethod::ReliableOrdered);
}

void LiteNetClient::Notify(std::string_view route, const NodeRef& body) {
    if (!Connected()) {
        return;
    }
    Send(router_.MakeNotify(route, body), DeliveryMethod::ReliableUnordered);
}

void LiteNetClient::OnPeerDisconnected(const platform::rudp::NetPeer&, const platform::rudp::DisconnectInfo&) {
    if (OnDisconnect) {
        RunGuarded("Disconnect", OnDisconnect);
    }
}

void LiteNetClient::OnNetworkReceive(const platform::rudp::NetPeer&, platform::rudp::ReceivedMessage& message) {
    if (const NodeRef frame = DecodedTree(message); !frame.IsAbsent()) {
        router_.Dispatch(frame, OnPush);
    }
}

} // namespace RozIz::Libs
