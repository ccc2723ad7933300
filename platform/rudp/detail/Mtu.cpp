/*
 * Steps the datagram size up a fixed list: Update asks for a probe of the next size once per
 * period, and OnOkReceived moves up when that size is echoed.
 */
#include "platform/rudp/detail/Mtu.hpp"

#include "platform/rudp/detail/Wire.hpp"

namespace platform::rudp::detail {

namespace {
constexpr Duration CheckPeriod = std::chrono::milliseconds(1000);
constexpr int MaxAttempts = 4;
constexpr std::size_t LastIndex = PossibleMtu.size() - 1;
} // namespace

MtuDiscovery::MtuDiscovery(bool enabled) : finished(!enabled) {}

std::size_t MtuDiscovery::Mtu() const { return PossibleMtu[index]; }

std::optional<std::size_t> MtuDiscovery::Update(Duration elapsed) {
    if (finished) return std::nullopt;
    timer += elapsed;
    if (timer < CheckPeriod) return std::nullopt;
    timer = Duration{};
    // Unless a check from the remote resets the count, three periods can probe and the fourth ends
    // discovery.
    if (++attempts >= MaxAttempts) {
        finished = true;
        return std::nullopt;
    }
    if (index == LastIndex) return std::nullopt;
    return PossibleMtu[index + 1];
}

void MtuDiscovery::OnOkReceived(std::size_t mtu) {
    // Echoes of sizes already passed are ignored.
    if (finished || index == LastIndex || mtu != PossibleMtu[index + 1]) return;
    ++index;
    if (index == LastIndex) finished = true;
}

} // namespace platform::rudp::detail
