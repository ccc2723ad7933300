#include "world/SampleRing.hpp"

#include "world/Numeric.hpp"

namespace RozIz::Libs {

void SampleRing::Add(std::int64_t sample) {
    if (!inited_) {
        // The index stays at 0, so the second sample overwrites slot 0.
        inited_ = true;
        slots_.fill(sample);
        mean_ = sample;
        return;
    }
    slots_[static_cast<std::size_t>(index_)] = sample;
    index_ = index_ + 1 >= BUFF_SIZE ? 0 : index_ + 1;
    std::int64_t sum = 0;
    for (const std::int64_t slot : slots_) {
        sum = numeric::WrappingAdd(sum, slot);
    }
    mean_ = sum / BUFF_SIZE;
}

} // namespace RozIz::Libs
