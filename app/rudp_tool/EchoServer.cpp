/*
 * Runs an echo peer on this machine for a fixed time. RunEchoServer starts a manager that accepts
 * connections with the given key, then polls it until the deadline, while EchoListener sends each
 * payload back and logs the events. Event lines go to stdout; a failed start is told on stderr and
 * gives exit code 1.
 */
#include "app/rudp_tool/EchoServer.hpp"

#include <cstdio>
#include <thread>

#include "platform/rudp/NetManager.hpp"

namespace rudptool {

namespace {

using namespace platform::rudp;

const char* MethodName(DeliveryMethod method) {
    switch (method) {
    case DeliveryMethod::Unreliable:
        return "Unreliable";
    case DeliveryMethod::ReliableUnordered:
        return "ReliableUnordered";
    case DeliveryMethod::Sequenced:
        return "Sequenced";
    case DeliveryMethod::ReliableOrdered:
        return "ReliableOrdered";
    case DeliveryMethod::ReliableSequenced:
        return "ReliableSequenced";
    }
    // Reached only by a value outside the cases above; with no default label, compilers can warn
    // when a new enumerator is not handled.
    return "?";
}

class EchoListener final : public EventListener {
public:
    void OnPeerConnected(const NetPeer& peer) override {
        std::printf("connected peer %d %s\n", peer.Id(), peer.RemoteAddress().ToString().c_str());
    }
    void OnPeerDisconnected(const NetPeer& peer, const DisconnectInfo& info) override {
        std::printf("disconnected peer %d reason %d\n", peer.Id(), static_cast<int>(info.reason));
    }
    void OnNetworkError(const Address& address, int socketErrorCode) override {
        std::printf("error %s errno %d\n", address.ToString().c_str(), socketErrorCode);
    }
    void OnNetworkReceive(const NetPeer& peer, ReceivedMessage& message) override {
        // The sender's delivery method is reused because the echo client accepts only
        // ReliableOrdered echoes as in order. A refused echo is noted in the printed line and not
        // sent again.
        const SendResult result = peer.Send(message.Payload(), message.method);
        std::printf("receive peer %d bytes %zu %s%s\n", peer.Id(), message.Payload().size(), MethodName(message.method),
                    result == SendResult::Queued ? "" : " (echo refused)");
    }
};

} // namespace

int RunEchoServer(std::uint16_t port, const std::string& key, std::chrono::seconds duration) {
    EchoListener listener;
    NetManagerOptions options;
    options.acceptConnections = true;
    options.connectionKey = key;
    options.bindAddressV4 = "127.0.0.1";
    options.bindAddressV6 = "::1";
    NetManager manager(listener, options);
    if (!manager.Start(port)) {
        std::fprintf(stderr, "rudp-tool: cannot listen on port %u\n", static_cast<unsigned>(port));
        return 1;
    }
    // The port is read back from the manager because the argument may be 0, which leaves the
    // choice of a free port to the system.
    std::printf("listening on port %u\n", static_cast<unsigned>(manager.LocalPort()));
    // Output to a pipe is normally held in a buffer, so without the flush a script waiting for the
    // port number would not see it yet.
    std::fflush(stdout);
    // The steady clock is not moved by changes to the system time, so the duration holds.
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        manager.PollEvents();
        std::fflush(stdout);
        // The short sleep keeps the loop from using a whole core, at the price of about a
        // millisecond before an event is noticed.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    manager.Stop(true);
    std::printf("stopped\n");
    return 0;
}

} // namespace rudptool
