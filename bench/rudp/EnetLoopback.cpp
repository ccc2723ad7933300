// ENet on loopback with the same pattern: a server host serviced on its own thread that counts
// (and echoes small messages), a client host serviced by the benchmark thread. Reliable
// channel 0 is ENet's reliable, ordered delivery.

#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "bench/rudp/LoopbackPattern.hpp"

namespace rudpbench {
namespace {

// ENet hosts have no locking of their own, so each stays on one thread: while the server thread
// runs, only ServeLoop touches server, and the benchmark thread alone uses client and peer. The
// two sides share just the atomics.
class EnetPair {
public:
    EnetPair() {
        if (enet_initialize() != 0) throw std::runtime_error("enet_initialize");
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        // Port 0 lets the system pick a free port; the address is read back below so the client
        // knows where to connect.
        address.port = 0;
        server = enet_host_create(&address, 4, 1, 0, 0);
        if (server == nullptr) throw std::runtime_error("enet server");
        enet_socket_get_address(server->socket, &address);
        client = enet_host_create(nullptr, 1, 1, 0, 0);
        peer = enet_host_connect(client, &address, 1, 0);
        serverThread = std::thread([this] { ServeLoop(); });
        ENetEvent event;
        while (true) {
            // enet_host_connect only starts the handshake. Servicing the client completes it, and
            // the server thread must already be running to answer.
            if (enet_host_service(client, &event, 100) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) break;
        }
    }
    ~EnetPair() {
        // ServeLoop uses server, so its thread is joined before the hosts are destroyed, and both
        // hosts go before ENet shuts down.
        running = false;
        serverThread.join();
        enet_host_destroy(client);
        enet_host_destroy(server);
        enet_deinitialize();
    }
    EnetPair(const EnetPair&) = delete;
    EnetPair& operator=(const EnetPair&) = delete;

    // Services the client host once; true when an echo arrived.
    bool ServiceClient() {
        ENetEvent event;
        bool echo = false;
        // A zero timeout means no waiting. The loop drains the pending events, so several echoes
        // in one call still give a single true.
        while (enet_host_service(client, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                echo = true;
                enet_packet_destroy(event.packet);
            }
        }
        return echo;
    }

    void Send(const std::vector<std::uint8_t>& message) {
        // ENet copies the bytes into the packet, so the caller may send the same message again.
        // The packet is only queued here; a flush or service call puts it on the wire.
        enet_peer_send(peer, 0, enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    ENetHost* client = nullptr;
    ENetPeer* peer = nullptr;
    std::atomic<std::int64_t> received{0};

private:
    void ServeLoop() {
        ENetEvent event;
        while (running) {
            while (enet_host_service(server, &event, 1) > 0) {
                if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
                // Length alone selects an echo: 32 bytes are answered, while 100 or 4096 are only
                // counted. The reply is a new packet because the received one is destroyed below.
                if (event.packet->dataLength == EchoSize) {
                    enet_peer_send(event.peer, 0,
                                   enet_packet_create(event.packet->data, EchoSize, ENET_PACKET_FLAG_RELIABLE));
                }
                enet_packet_destroy(event.packet);
                received.fetch_add(1, std::memory_order_release);
            }
        }
    }

    ENetHost* server = nullptr;
    std::atomic<bool> running{true};
    std::thread serverThread;
};

void BM_Enet_ReliableOrderedThroughput(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    EnetPair pair;
    std::vector<std::vector<std::uint8_t>> messages;
    for (int i = 0; i < Batch; ++i)
        messages.push_back(PatternMessage(static_cast<std::uint32_t>(i), size));
    // The received count is not reset between iterations, so the target grows with it: 1000 in the
    // first, 2000 in the second.
    std::int64_t target = 0;
    for (auto _ : state) {
        for (const auto& message : messages)
            pair.Send(message);
        enet_host_flush(pair.client);
        target += Batch;
        while (pair.received.load(std::memory_order_acquire) < target) {
            // Servicing takes in acknowledgements and sends what the reliable window held back
            // from the flush; without it a large batch would stall.
            pair.ServiceClient();
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    }
    state.SetItemsProcessed(state.iterations() * Batch);
    state.SetBytesProcessed(state.iterations() * Batch * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_Enet_ReliableOrderedThroughput)
    ->ArgName("size")
    ->Arg(100)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

void BM_Enet_RoundTrip(benchmark::State& state) {
    EnetPair pair;
    const auto message = PatternMessage(0, EchoSize);
    for (auto _ : state) {
        pair.Send(message);
        enet_host_flush(pair.client);
        // Only one message is in flight at a time, so any echo is the answer to this one.
        while (!pair.ServiceClient())
            std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
}
BENCHMARK(BM_Enet_RoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

} // namespace
} // namespace rudpbench
