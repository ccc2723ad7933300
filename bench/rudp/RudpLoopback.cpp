// Our layer on loopback: a listener that counts (and echoes small messages) polled on its own
// thread, and a client driven by the benchmark thread.

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "bench/rudp/LoopbackPattern.hpp"
#include "platform/rudp/NetManager.hpp"

namespace rudpbench {
namespace {

using namespace platform::rudp;
using namespace std::chrono_literals;

class ServerSide final : public EventListener {
public:
    void OnNetworkReceive(const NetPeer& peer, ReceivedMessage& message) override {
        if (message.Payload().size() == EchoSize) (void)peer.Send(message.Payload(), message.method);
        received.fetch_add(1, std::memory_order_release);
    }
    std::atomic<std::int64_t> received{0};
};

class ClientSide final : public EventListener {
public:
    void OnPeerConnected(const NetPeer& /*peer*/) override { connected = true; }
    void OnNetworkReceive(const NetPeer& /*peer*/, ReceivedMessage& /*message*/) override { ++echoes; }
    bool connected = false;
    std::int64_t echoes = 0;
};

class RudpPair {
public:
    explicit RudpPair(std::chrono::milliseconds updateTime)
        : server(serverSide, ServerOptions(updateTime)), client(clientSide, ClientOptions(updateTime)) {
        if (!server.Start() || !client.Start()) throw std::runtime_error("cannot start");
        poller = std::thread([this] {
            while (running) {
                server.PollEvents();
                std::this_thread::sleep_for(50us);
            }
        });
        const auto result = client.Connect(Address::V4({127, 0, 0, 1}, server.LocalPort()), "ABCDE");
        if (!result) throw std::runtime_error(result.error);
        peer = *result.peer;
        while (!clientSide.connected)
            client.PollEvents();
        // Let MTU discovery climb to its top, as it does in the first seconds of a connection.
        const auto end = std::chrono::steady_clock::now() + 7s;
        while (peer.Mtu() < 1432 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(10ms);
    }
    ~RudpPair() {
        running = false;
        poller.join();
    }

    ServerSide serverSide;
    ClientSide clientSide;
    NetManager server;
    NetManager client;
    NetPeer peer;

private:
    static NetManagerOptions ServerOptions(std::chrono::milliseconds updateTime) {
        NetManagerOptions options;
        options.acceptConnections = true;
        options.connectionKey = "ABCDE";
        options.bindAddressV4 = "127.0.0.1";
        options.ipv6 = false;
        options.updateTime = updateTime;
        return options;
    }
    static NetManagerOptions ClientOptions(std::chrono::milliseconds updateTime) {
        NetManagerOptions options;
        options.ipv6 = false;
        options.updateTime = updateTime;
        return options;
    }

    std::atomic<bool> running{true};
    std::thread poller;
};

// Args: message size, update period in ms (15 is the client's setting).
void BM_Rudp_ReliableOrderedThroughput(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    RudpPair pair{std::chrono::milliseconds(state.range(1))};
    std::vector<std::vector<std::uint8_t>> messages;
    for (int i = 0; i < Batch; ++i)
        messages.push_back(PatternMessage(static_cast<std::uint32_t>(i), size));
    std::int64_t target = 0;
    for (auto _ : state) {
        for (const auto& message : messages) {
            if (pair.peer.Send(message, DeliveryMethod::ReliableOrdered) != SendResult::Queued)
                state.SkipWithError("send refused");
        }
        target += Batch;
        while (pair.serverSide.received.load(std::memory_order_acquire) < target)
            std::this_thread::sleep_for(20us);
    }
    state.SetItemsProcessed(state.iterations() * Batch);
    state.SetBytesProcessed(state.iterations() * Batch * static_cast<std::int64_t>(size));
    state.counters["mtu"] = static_cast<double>(pair.peer.Mtu());
}
BENCHMARK(BM_Rudp_ReliableOrderedThroughput)
    ->ArgNames({"size", "tick_ms"})
    ->Args({100, 15})
    ->Args({4096, 15})
    ->Args({100, 1})
    ->Args({4096, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// Arg: update period in ms.
void BM_Rudp_RoundTrip(benchmark::State& state) {
    RudpPair pair{std::chrono::milliseconds(state.range(0))};
    const auto message = PatternMessage(0, EchoSize);
    for (auto _ : state) {
        const std::int64_t expected = pair.clientSide.echoes + 1;
        (void)pair.peer.Send(message, DeliveryMethod::ReliableOrdered);
        while (pair.clientSide.echoes < expected) {
            pair.client.PollEvents();
            std::this_thread::sleep_for(20us);
        }
    }
}
BENCHMARK(BM_Rudp_RoundTrip)
    ->ArgName("tick_ms")
    ->Arg(15)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MinTime(2.0);

} // namespace
} // namespace rudpbench
