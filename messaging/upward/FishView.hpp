#pragma once

#include <cstdint>

namespace messaging::upward {

// One fish as the table draws it.
class FishView {
public:
    virtual ~FishView() = default;

    // The fish type of the game configuration.
    [[nodiscard]] virtual std::int32_t FishType() const = 0;
    // Moves the view in its parent's space; (-2000, -2000) parks it out of sight.
    virtual void SetLocalPosition(float x, float y) = 0;
};

} // namespace messaging::upward
