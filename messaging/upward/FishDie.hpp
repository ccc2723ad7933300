#pragma once

#include <cstdint>

namespace messaging::upward {

// A pending fish death: the killer's seat (server numbering) and the payout.
class FishDie {
public:
    FishDie(std::int32_t playerIndex, std::int64_t value) : playerIndex_(playerIndex), value_(value) {}

    [[nodiscard]] std::int32_t getPlayerIndex() const { return playerIndex_; }
    [[nodiscard]] std::int64_t getValue() const { return value_; }

private:
    std::int32_t playerIndex_;
    std::int64_t value_;
};

} // namespace messaging::upward
