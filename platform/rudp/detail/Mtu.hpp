#pragma once
// MTU discovery of one peer: the largest datagram it sends, raised one step of the MTU list
// at a time when the remote echoes a probe. Not thread-safe.

#include <cstddef>
#include <optional>

#include "platform/rudp/Clock.hpp"

namespace platform::rudp::detail {

class MtuDiscovery {
public:
    explicit MtuDiscovery(bool enabled = true);

    [[nodiscard]] std::size_t Mtu() const;

    // Connected ticks only. Every second counts one attempt; the size of a probe to send, if any.
    [[nodiscard]] std::optional<std::size_t> Update(Duration elapsed);
    void OnProbeSendFailed() { finished = true; } // the OS refused the size: stay where we are
    void OnCheckReceived() { attempts = 0; }      // the remote probes us: keep going ourselves
    void OnOkReceived(std::size_t mtu);

private:
    std::size_t index = 0;
    int attempts = 0;
    Duration timer{};
    bool finished = false;
};

} // namespace platform::rudp::detail
