#pragma once

#include "messaging/EnvelopeRouter.hpp"
#include "messaging/FacadeWiring.hpp"
#include "messaging/NetworkClient.hpp"
#include "platform/rudp/NetEvent.hpp"
#include "platform/rudp/NetManager.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace RozIz::Libs {

// The working transport: one reliable-UDP connection to the game server. Requests travel
// ReliableOrdered, notifications ReliableUnordered, each envelope as one QuickLZ frame.
// Incoming frames are decoded on the library's receive thread; replies, pushes and the
// disconnect notice are delivered on the main thread inside Update, oldest first.
// Main thread only (construction, Update, Request, Notify, Dispose).
class LiteNetClient final : public NetworkClient, private platform::rudp::EventListener {
public:
    // Starts connecting at once. Throws std::invalid_argument "Invalid address: <address>"
    // when the address does not resolve, std::runtime_error when no local socket opens.
    LiteNetClient(std::string_view address, int port, std::string_view connectionKey);
    ~LiteNetClient() override;

    // The factory the program installs in FacadeWiring; a construction failure is logged and
    // leaves the facade without a transport.
    [[nodiscard]] static TransportFactory Factory();

    [[nodiscard]] bool Connected() const override;
    void Dispose() override;
    void Update() override;
    // Throws the codec's JSONError when the envelope cannot be written; nothing is sent then.
    void Request(std::string_view route, const Kestrum::NodeRef& body, ReplyCallback callback) override;
    void Notify(std::string_view route, const Kestrum::NodeRef& body) override;

private:
    // The first peer when it is connected.
    [[nodiscard]] std::optional<platform::rudp::NetPeer> ConnectedPeer() const;
    static void Send(const platform::rudp::NetPeer& peer, const Kestrum::NodeRef& envelope,
                     platform::rudp::DeliveryMethod method);

    void OnPeerDisconnected(const platform::rudp::NetPeer& peer, const platform::rudp::DisconnectInfo& info) override;
    void OnNetworkReceive(const platform::rudp::NetPeer& peer, platform::rudp::ReceivedMessage& message) override;

    EnvelopeRouter router_;
    std::unique_ptr<platform::rudp::NetManager> _netClient;
    // A manager disposed from inside its own event delivery lives on until that returns.
    std::vector<std::unique_ptr<platform::rudp::NetManager>> retired_;
};

} // namespace RozIz::Libs
