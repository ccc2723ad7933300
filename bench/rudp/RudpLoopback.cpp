// Our layer on loopback: a listener that counts (and echoes small messages) polled on its own
// thread, and a client driven by the benchmark thread. The latency cases go through a wire
// tap and start each request at a random moment of the tick, as requests from a player do.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "bench/rudp/LoopbackPattern.hpp"
#include "bench/rudp/WireTap.hpp"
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
    enum class Route : std::uint8_t { Direct, ThroughTap };

    explicit RudpPair(std::chrono::milliseconds updateTime, Route route = Route::Direct)
        : server(serverSide, ServerOptions(updateTime)), client(clientSide, ClientOptions(updateTime)) {
        if (!server.Start() || !client.Start()) throw std::runtime_error("cannot start");
        const Address serverAddress = Address::V4({127, 0, 0, 1}, server.LocalPort());
        if (route == Route::ThroughTap) tap = std::make_unique<WireTap>(serverAddress);
        poller = std::thread([this] {
            while (running) {
                server.PollEvents();
                std::this_thread::sleep_for(50us);
            }
        });
        const auto result = client.Connect(tap ? tap->ClientSide() : serverAddress, "ABCDE");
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
    std::unique_ptr<WireTap> tap;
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

// Latency samples in microseconds: the benchmark's time is their sum (manual time), and their
// median and 99th percentile are counters.
class Latencies {
public:
    explicit Latencies(std::chrono::milliseconds tick) : pause(0, static_cast<int>(tick.count() * 1000)) {}

    // A random part of a tick, so the next request starts anywhere between two ticks.
    void PauseWithinATick() { std::this_thread::sleep_for(std::chrono::microseconds(pause(random))); }
    void Record(benchmark::State& state, std::chrono::steady_clock::duration latency) {
        const double seconds = std::chrono::duration<double>(latency).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds * 1e6);
    }
    void Report(benchmark::State& state) {
        std::sort(samples.begin(), samples.end());
        if (samples.empty()) return;
        const auto at = [this](double fraction) {
            return samples[std::min(samples.size() - 1,
                                    static_cast<std::size_t>(fraction * static_cast<double>(samples.size())))];
        };
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
    }

private:
    std::mt19937 random{15};
    std::uniform_int_distribution<int> pause;
    std::vector<double> samples;
};

// From Send to the moment the request passes the tap. Arg: update period in ms of both ends.
void BM_Rudp_RequestToWire(benchmark::State& state) {
    const std::chrono::milliseconds tick(state.range(0));
    RudpPair pair{tick, RudpPair::Route::ThroughTap};
    // A request of the usual size; not echoed.
    const auto message = PatternMessage(0, EchoSize + 8);
    Latencies latencies(tick);
    for (auto _ : state) {
        latencies.PauseWithinATick();
        const std::uint64_t seen = pair.tap->DataSeen();
        const auto start = std::chrono::steady_clock::now();
        (void)pair.peer.Send(message, DeliveryMethod::ReliableOrdered);
        while (pair.tap->DataSeen() == seen) {
        }
        latencies.Record(state, pair.tap->LastDataAt() - start);
    }
    latencies.Report(state);
}
BENCHMARK(BM_Rudp_RequestToWire)
    ->ArgName("tick_ms")
    ->Arg(15)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(400);

// From Send to the echo's event on the client; the server answers on its own tick. Arg:
// update period in ms of both ends (15 is the client's setting and the game server's).
void BM_Rudp_RoundTrip(benchmark::State& state) {
    const std::chrono::milliseconds tick(state.range(0));
    RudpPair pair{tick};
    const auto message = PatternMessage(0, EchoSize);
    Latencies latencies(tick);
    for (auto _ : state) {
        latencies.PauseWithinATick();
        const std::int64_t expected = pair.clientSide.echoes + 1;
        const auto start = std::chrono::steady_clock::now();
        (void)pair.peer.Send(message, DeliveryMethod::ReliableOrdered);
        while (pair.clientSide.echoes < expected) {
            pair.client.PollEvents();
            std::this_thread::sleep_for(20us);
        }
        latencies.Record(state, std::chrono::steady_clock::now() - start);
    }
    latencies.Report(state);
}
BENCHMARK(BM_Rudp_RoundTrip)
    ->ArgName("tick_ms")
    ->Arg(15)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(400);

} // namespace
} // namespace rudpbench
