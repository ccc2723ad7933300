// The table's shot from RozIzClient::Shoot to the datagram leaving the client's socket: the
// client's real transport on loopback, a listener that accepts it, and the wire tap between
// them noting when the client's data passes. Each shot starts at a random moment of the
// transport's tick, as a player's press does. The time reported is the median's sum (manual
// time); the median and 99th percentile are counters.
#include "bench/rudp/WireTap.hpp"
#include "messaging/FacadeWiring.hpp"
#include "messaging/LiteNetClient.hpp"
#include "messaging/RozIzClient.hpp"
#include "platform/rudp/NetManager.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace shootbench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The client transport's tick.
constexpr auto Tick = 15ms;

// Reads nothing: the key in the options admits the client.
class Listener final : public platform::rudp::EventListener {};

// The game server's port as far as the wire goes: it accepts the client and reads nothing.
class Server {
public:
    Server() : net_(listener_, Options()) {
        if (!net_.Start()) {
            throw std::runtime_error("cannot listen");
        }
        poller_ = std::thread([this] {
            while (running_) {
                net_.PollEvents();
                std::this_thread::sleep_for(50us);
            }
        });
    }
    ~Server() {
        running_ = false;
        poller_.join();
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    [[nodiscard]] platform::rudp::Address Address() const {
        return platform::rudp::Address::V4({127, 0, 0, 1}, net_.LocalPort());
    }

private:
    static platform::rudp::NetManagerOptions Options() {
        platform::rudp::NetManagerOptions options;
        options.acceptConnections = true;
        options.connectionKey = std::string(RozIz::Libs::FacadeWiring::DefaultConnectionKey);
        options.bindAddressV4 = "127.0.0.1";
        options.ipv6 = false;
        options.updateTime = Tick;
        return options;
    }

    Listener listener_;
    platform::rudp::NetManager net_;
    std::atomic<bool> running_{true};
    std::thread poller_;
};

void BM_Shoot_RequestToWire(benchmark::State& state) {
    Server server;
    rudpbench::WireTap tap(server.Address());
    RozIz::Libs::FacadeWiring wiring;
    wiring.makeTransport = RozIz::Libs::LiteNetClient::Factory();
    RozIz::Libs::RozIzClient client(false, "127.0.0.1", tap.ClientSide().Port(), wiring);
    const auto deadline = Clock::now() + 5s;
    while (!client.Connected()) {
        if (Clock::now() > deadline) {
            state.SkipWithError("no connection");
            return;
        }
        client.Update();
        std::this_thread::sleep_for(1ms);
    }
    std::mt19937 random(15);
    std::uniform_int_distribution<int> pause(0, static_cast<int>(std::chrono::microseconds(Tick).count()));
    std::vector<double> samples;
    float rad = 0.3f;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        client.Update();
        const std::uint64_t seen = tap.DataSeen();
        const auto start = Clock::now();
        client.Shoot(rad, 1, -1, false, false);
        while (tap.DataSeen() == seen) {
        }
        const double seconds = std::chrono::duration<double>(tap.LastDataAt() - start).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds * 1e6);
        rad = -rad;
    }
    std::ranges::sort(samples);
    if (!samples.empty()) {
        const auto at = [&samples](double fraction) {
            return samples[std::min(samples.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(samples.size())))];
        };
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
    }
}
BENCHMARK(BM_Shoot_RequestToWire)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

} // namespace
} // namespace shootbench
