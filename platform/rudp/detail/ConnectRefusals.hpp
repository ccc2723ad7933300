#pragma once
// The listener's answers to connect requests it refuses (a wrong key, or no room): at most one
// per IP address per interval, so a flood of refused requests costs one small reply a second
// per address (spoofed sources cannot turn the port into a reflector) and leaves no peer behind.
// The record is bounded and forgets an address once its interval has passed. Not thread-safe;
// the manager holds its state lock.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

#include "platform/rudp/Address.hpp"
#include "platform/rudp/Clock.hpp"

namespace platform::rudp::detail {

class ConnectRefusals {
public:
    ConnectRefusals(std::size_t capacity, Duration interval);

    // Whether a refusal may be sent to the address now; when so, it is recorded as sent. No
    // also while the record is full of addresses answered within the interval.
    [[nodiscard]] bool TryAnswer(const Address& to, SteadyTime now);
    [[nodiscard]] std::size_t Remembered() const { return lastAnswer.size(); }

private:
    using HostKey = std::pair<bool, std::array<std::uint8_t, 16>>; // IPv6?, octets: the port left out

    void Forget(SteadyTime now);

    std::size_t capacity;
    Duration interval;
    std::map<HostKey, SteadyTime> lastAnswer;
    std::deque<std::pair<HostKey, SteadyTime>> byAge; // every answer in the order sent
};

} // namespace platform::rudp::detail
