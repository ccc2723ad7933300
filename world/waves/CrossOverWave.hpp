#pragma once

#include "world/Config.hpp"
#include "world/waves/PlacingWave.hpp"

#include <array>
#include <cstdint>

namespace RozIz::Libs {

// Four crossing lanes: thirty placements, 3 s apart, each one fish per lane entering from the
// right and top edges of the World area (the horizontal lanes at y = +-ScreenH / 4 swimming
// left, the vertical lanes at x = +-ScreenH / 4 swimming down), and at placements 5, 15 and
// 25 a big mermaid along the middle.
class CrossOverWave final : public PlacingWave {
public:
    static constexpr float PlaceInterval = 3;
    // Lane types by placement number modulo 4.
    static constexpr std::array<Config::FishType, 4> PlaceFish{Config::FishType::GoldFish, Config::FishType::PufferFish,
                                                               Config::FishType::FlyingFish, Config::FishType::SeaFish};
    static constexpr std::int32_t Placements = 30;
    static constexpr std::int32_t PlacedMoveCount = 300;

    CrossOverWave() : PlacingWave(PlaceInterval, Placements, PlacedMoveCount) {}

private:
    void PlaceFormation(std::int32_t placement) override;
};

} // namespace RozIz::Libs
