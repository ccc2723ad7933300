#include "platform/rudp/NetManager.hpp"

#include <algorithm>

#include "platform/rudp/detail/Host.hpp"

namespace platform::rudp {

namespace {
// How long the receive thread sleeps between checks of the stop flag when nothing arrives.
constexpr int ReceiveWaitMs = 10;

// At least 1 ms: a period of 0 would spin the logic thread.
std::chrono::milliseconds::rep TickPeriodMs(std::chrono::milliseconds period) {
    return std::max<std::chrono::milliseconds::rep>(1, period.count());
}
} // namespace

NetManager::NetManager(EventListener& eventListener, NetManagerOptions options)
    : listener(eventListener), manualUpdate(options.manualUpdate), updateTimeMs(TickPeriodMs(options.updateTime)) {
    host = std::make_shared<detail::Host>(std::move(options));
}

NetManager::~NetManager() { Stop(true); }

bool NetManager::Start(std::uint16_t port) {
    if (running || !host->Open(port)) return false;
    running = true;
    receiveThread = std::thread([this] { ReceiveLoop(); });
    if (!manualUpdate) logicThread = std::thread([this] { LogicLoop(); });
    return true;
}

std::uint16_t NetManager::LocalPort() const { return host->LocalPort(); }

ConnectResult NetManager::Connect(std::string_view hostName, std::uint16_t port, std::string_view key) {
    auto address = Address::Resolve(hostName, port);
    // A name with an IPv6 address is still reachable over IPv4 when we have no IPv6 socket.
    if (address && address->IsV6() && !host->HasIpv6()) address = Address::Resolve(hostName, port, false);
    if (!address) return {std::nullopt, "Invalid address: " + std::string(hostName)};
    return Connect(*address, key);
}

ConnectResult NetManager::Connect(const Address& address, std::string_view key) {
    auto outcome = host->Connect(address, key);
    return {std::move(outcome.peer), std::move(outcome.error)};
}

void NetManager::PollEvents() {
    auto events = host->TakeEvents();
    for (auto& event : events) {
        // A callback may have stopped the manager: nothing of this batch runs after that.
        if (!running) return;
        switch (event.type) {
        case detail::QueuedEvent::Type::Connected:
            listener.OnPeerConnected(event.peer);
            break;
        case detail::QueuedEvent::Type::Disconnected:
            listener.OnPeerDisconnected(event.peer, event.info);
            break;
        case detail::QueuedEvent::Type::Receive:
            listener.OnNetworkReceive(event.peer, event.message);
            break;
        case detail::QueuedEvent::Type::Refused:
            listener.OnMessageRefused(event.peer, event.refusedBytes);
            break;
        case detail::QueuedEvent::Type::Error:
            listener.OnNetworkError(event.address, event.socketError);
            break;
        }
    }
}

void NetManager::Stop(bool sendDisconnectMessages) {
    if (running.exchange(false)) {
        { std::lock_guard lock(wakeMutex); }
        wake.notify_all();
        if (logicThread.joinable()) logicThread.join();
        if (receiveThread.joinable()) receiveThread.join();
        host->Close(sendDisconnectMessages);
    }
}

void NetManager::ManualUpdate() {
    if (running) host->Tick();
}

void NetManager::SetUpdateTime(std::chrono::milliseconds period) { updateTimeMs = TickPeriodMs(period); }

void NetManager::SetPingInterval(std::chrono::milliseconds interval) { host->SetPingInterval(interval); }

void NetManager::SetDecodeHook(DecodeHook hook) { host->SetDecodeHook(std::move(hook)); }

std::optional<NetPeer> NetManager::FirstPeer() const { return host->FirstPeer(); }

std::size_t NetManager::PeerCount() const { return host->PeerCount(); }

Statistics NetManager::GetStatistics() const { return host->StatisticsSnapshot(); }

// Ticks on a fixed cadence; the peers measure elapsed time from the clock themselves, so a
// late wake-up only makes one tick longer.
void NetManager::LogicLoop() {
    auto next = std::chrono::steady_clock::now();
    std::unique_lock lock(wakeMutex);
    while (running) {
        next += std::chrono::milliseconds(updateTimeMs.load());
        const auto now = std::chrono::steady_clock::now();
        if (next < now) next = now;
        wake.wait_until(lock, next, [this] { return !running; });
        if (!running) break;
        lock.unlock();
        host->Tick();
        lock.lock();
    }
}

void NetManager::ReceiveLoop() {
    while (running)
        host->Receive(ReceiveWaitMs);
}

} // namespace platform::rudp
