#pragma once
// Reliable UDP speaking the game server's protocol (id 9): one manager per socket pair, in the
// client role (Connect) or the listener role (options.acceptConnections), or both.
//
// Threads:
//  - The owner's thread (the "polling thread"): constructs, Start, Connect, PollEvents, Stop,
//    the setters, and every EventListener callback (only inside PollEvents).
//  - The logic thread (started by Start unless options.manualUpdate): every updateTime it
//    ticks each peer: connect retries, time-outs, pings, MTU probes, and sends what was
//    queued (acks first, then new data and resends), merged into datagrams.
//  - The receive thread (started by Start): reads both sockets, processes every datagram and
//    runs the decode hook for every complete message; the result travels in the event.
//  Peer state is guarded by one lock that all three take briefly; the event queue has its own.
//  NetPeer handles may be used from any thread (also from inside the listener's callbacks);
//  a client's reliable send writes its datagrams from the calling thread, under that lock.
//
// Failure: nothing here throws after construction; bad input from the network is dropped and
// counted in Statistics().

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/rudp/Address.hpp"
#include "platform/rudp/NetEvent.hpp"
#include "platform/rudp/NetManagerOptions.hpp"
#include "platform/rudp/NetPeer.hpp"
#include "platform/rudp/Statistics.hpp"

namespace platform::rudp {

namespace detail {
class Host;
}

// Runs on the receive thread for every complete incoming message, with its payload (the bytes
// after the library's header). Must touch only what it is given and thread-safe state. If it
// throws, the message is still delivered, with an empty result.
using DecodeHook = std::function<std::any(std::span<const std::uint8_t> payload)>;

struct ConnectResult {
    std::optional<NetPeer> peer; // connecting; the outcome comes as an event
    std::string error;           // "Invalid address: <host>" when the host does not resolve

    explicit operator bool() const { return peer.has_value(); }
};

class NetManager {
public:
    // The listener must outlive the manager.
    explicit NetManager(EventListener& listener, NetManagerOptions options = {});
    ~NetManager(); // Stop(true)
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    // Binds IPv4 (and IPv6 when available) on port (0: any free port) and starts the threads.
    [[nodiscard]] bool Start(std::uint16_t port = 0);
    [[nodiscard]] bool IsRunning() const { return running; }
    [[nodiscard]] std::uint16_t LocalPort() const;

    // Resolves host (see Address::Resolve) and sends the first ConnectRequest at once. The key is
    // sent as plain text: it is not a secret. Connected or disconnected arrives as an event.
    [[nodiscard]] ConnectResult Connect(std::string_view host, std::uint16_t port, std::string_view key);
    [[nodiscard]] ConnectResult Connect(const Address& address, std::string_view key);

    // Delivers every event queued so far, oldest first, to the listener on this thread. Events
    // wait in the queue until polled, so poll regularly (every frame).
    void PollEvents();

    // Sends one Disconnect to every connected or connecting peer when asked, then stops the
    // threads and closes the sockets. Queued events are dropped; no callback runs afterwards.
    void Stop(bool sendDisconnectMessages = true);

    // manualUpdate only: one logic tick at the clock's current time.
    void ManualUpdate();

    // Both apply to every peer from the next tick on.
    void SetUpdateTime(std::chrono::milliseconds period);
    void SetPingInterval(std::chrono::milliseconds interval);
    // Set before Start, or at any time (messages completing after the call use the new hook).
    void SetDecodeHook(DecodeHook hook);

    // The oldest peer in the table, if any.
    [[nodiscard]] std::optional<NetPeer> FirstPeer() const;
    [[nodiscard]] std::size_t PeerCount() const;
    [[nodiscard]] Statistics GetStatistics() const;

private:
    void LogicLoop();
    void ReceiveLoop();

    EventListener& listener;
    const bool manualUpdate;
    std::shared_ptr<detail::Host> host;
    std::atomic<bool> running{false};
    std::atomic<std::chrono::milliseconds::rep> updateTimeMs;
    std::mutex wakeMutex;
    std::condition_variable wake;
    std::thread logicThread;
    std::thread receiveThread;
};

} // namespace platform::rudp
