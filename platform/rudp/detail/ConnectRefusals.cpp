#include "platform/rudp/detail/ConnectRefusals.hpp"

namespace platform::rudp::detail {

ConnectRefusals::ConnectRefusals(std::size_t maxAddresses, Duration answerInterval)
    : capacity(maxAddresses), interval(answerInterval) {}

bool ConnectRefusals::TryAnswer(const Address& to, SteadyTime now) {
    Forget(now);
    const HostKey key{to.IsV6(), to.Octets()};
    if (lastAnswer.contains(key) || lastAnswer.size() >= capacity) return false;
    lastAnswer.emplace(key, now);
    byAge.emplace_back(key, now);
    return true;
}

// Answers are recorded in time order and all live equally long, so the oldest are in front.
void ConnectRefusals::Forget(SteadyTime now) {
    while (!byAge.empty() && now - byAge.front().second >= interval) {
        lastAnswer.erase(byAge.front().first);
        byAge.pop_front();
    }
}

} // namespace platform::rudp::detail
