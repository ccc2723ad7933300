#include "world/waves/RoundOutWave.hpp"

namespace RozIz::Libs {

void RoundOutWave::PlaceFormation(std::int32_t placement) {
    const Config::FishType type = PlaceFish.at(static_cast<std::size_t>(placement));
    const Vector origin;
    // Accumulated step by step in float, not k x step.
    float heading = 0;
    for (int k = 0; k < RingSize; ++k) {
        Vector velocity(Config::MIN_SPEED, 0);
        if (!PlaceOne(type, origin, velocity.Rotate(heading))) {
            return;
        }
        heading += RingStepRad;
    }
}

} // namespace RozIz::Libs
