/*
 * Sends a batch of numbered messages over one connection and judges the echoes. RunEchoClient
 * connects and then polls the manager, while the EchoCheck listener sends the batch on connection
 * and compares each echo with the expected pattern. The loop ends when enough echoes are in, the
 * peer is lost or the time is up, and the counters left in the listener decide the printed line
 * and the exit code.
 */
#include "app/rudp_tool/EchoClient.hpp"

#include <cstdio>
#include <thread>

#include "app/rudp_tool/EchoPattern.hpp"
#include "platform/rudp/NetManager.hpp"

namespace rudptool {

namespace {

using namespace platform::rudp;
using Clock = std::chrono::steady_clock;

class EchoCheck final : public EventListener {
public:
    explicit EchoCheck(const EchoClientRun& echoRun) : run(echoRun) {}

    void OnPeerConnected(const NetPeer& peer) override {
        started = Clock::now();
        for (std::int32_t i = 0; i < run.count; ++i) {
            // Only a queued message counts as sent, so a single refused one makes the final
            // verdict "no".
            if (peer.Send(MakeMessage(i, run.size), DeliveryMethod::ReliableOrdered) == SendResult::Queued) ++sent;
        }
    }
    void OnPeerDisconnected(const NetPeer& /*peer*/, const DisconnectInfo& info) override {
        std::fprintf(stderr, "rudp-tool: disconnected, reason %d\n", static_cast<int>(info.reason));
        lost = true;
    }
    void OnNetworkReceive(const NetPeer& /*peer*/, ReceivedMessage& message) override {
        const std::int64_t index = CheckMessage(message.Payload(), run.size);
        // The number of echoes so far is also the index due next: after messages 0 and 1, received
        // is 2 and only message 2 keeps inOrder true. A damaged echo yields -1, which can't match.
        if (index != received || message.method != DeliveryMethod::ReliableOrdered) inOrder = false;
        ++received;
        if (received == run.count) finished = Clock::now();
    }

    // A count of 0 is done before the first poll, and such a run passes with nothing sent.
    [[nodiscard]] bool Done() const { return lost || received >= run.count; }

    // Held by reference, so the run's settings must outlive this listener.
    const EchoClientRun& run;
    std::int64_t sent = 0;
    std::int64_t received = 0;
    bool inOrder = true;
    bool lost = false;
    Clock::time_point started{};
    Clock::time_point finished{};
};

} // namespace

int RunEchoClient(const EchoClientRun& run) {
    EchoCheck check(run);
    NetManager manager(check);
    if (!manager.Start()) {
        std::fprintf(stderr, "rudp-tool: cannot open a socket\n");
        return 1;
    }
    const ConnectResult connect = manager.Connect(run.host, run.port, run.key);
    if (!connect) {
        std::fprintf(stderr, "rudp-tool: %s\n", connect.error.c_str());
        return 1;
    }
    // The client's settings, as the game client sets them.
    manager.SetUpdateTime(std::chrono::milliseconds(15));
    manager.SetPingInterval(std::chrono::milliseconds(2000));

    const auto end = Clock::now() + run.duration;
    while (!check.Done() && Clock::now() < end) {
        manager.PollEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The finish time exists only when the last echo came; a lost or timed-out run is measured up
    // to now.
    const auto stop = check.received >= run.count ? check.finished : Clock::now();
    // A start still at its default value means no peer connected, so 0 ms is reported instead of a
    // span counted from the clock's epoch.
    const auto elapsed = check.started == Clock::time_point{}
                             ? std::chrono::milliseconds(0)
                             : std::chrono::duration_cast<std::chrono::milliseconds>(stop - check.started);
    manager.Stop(true);
    const bool allInOrder = check.inOrder && check.received == run.count && check.sent == run.count;
    std::printf("sent %lld received %lld in_order %s ms %lld\n", static_cast<long long>(check.sent),
                static_cast<long long>(check.received), allInOrder ? "yes" : "no",
                static_cast<long long>(elapsed.count()));
    return allInOrder ? 0 : 1;
}

} // namespace rudptool
