#pragma once

#include <array>
#include <cstdint>

namespace RozIz::Libs {

// The mean of the last ten samples of a network measure (delay or clock offset, in ms).
// The first sample fills every slot, so the mean is right from the start; each later one
// overwrites the oldest slot. Sums wrap and the mean truncates toward zero.
class SampleRing {
public:
    static constexpr int BUFF_SIZE = 10;

    void Add(std::int64_t sample);
    [[nodiscard]] std::int64_t Mean() const { return mean_; }
    // The slot the next sample overwrites.
    [[nodiscard]] int NextIndex() const { return index_; }
    [[nodiscard]] const std::array<std::int64_t, BUFF_SIZE>& Slots() const { return slots_; }

private:
    std::array<std::int64_t, BUFF_SIZE> slots_{};
    int index_ = 0;
    bool inited_ = false;
    std::int64_t mean_ = 0;
};

} // namespace RozIz::Libs
