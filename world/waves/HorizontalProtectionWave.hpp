#pragma once

#include "world/Config.hpp"
#include "world/waves/PlacingWave.hpp"

#include <array>
#include <cstdint>

namespace RozIz::Libs {

// An escorted big mermaid: three placements, 15 s apart, each an ellipse of up to 16 escorts
// of one type around a big mermaid, entering from the right of the screen and swimming left
// as one block.
class HorizontalProtectionWave final : public PlacingWave {
public:
    static constexpr float PlaceInterval = 15;
    // Escort types by placement number; entry 0 is never placed.
    static constexpr std::array<Config::FishType, 4> PlaceFish{Config::FishType::GoldFish, Config::FishType::PufferFish,
                                                               Config::FishType::FlyingFish, Config::FishType::SeaFish};
    static constexpr std::int32_t Placements = static_cast<std::int32_t>(PlaceFish.size()) - 1;
    static constexpr std::int32_t PlacedMoveCount = 300;
    static constexpr int Escorts = 16;
    // Angle between two escorts on the ellipse, radians.
    static constexpr float EscortStepRad = 0.3927F;

    HorizontalProtectionWave() : PlacingWave(PlaceInterval, Placements, PlacedMoveCount) {}

private:
    void PlaceFormation(std::int32_t placement) override;
};

} // namespace RozIz::Libs
