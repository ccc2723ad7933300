#pragma once

#include "world/Config.hpp"
#include "world/waves/PlacingWave.hpp"

#include <array>
#include <cstdint>

namespace RozIz::Libs {

// Rings spreading out from the centre of the sea: six placements, 3 s apart, each a ring of
// up to 10 fish of one type at the origin, headed 0.62832 rad apart.
class RoundOutWave final : public PlacingWave {
public:
    static constexpr float PlaceInterval = 3;
    // Types by placement number; entry 0 is never placed.
    static constexpr std::array<Config::FishType, 7> PlaceFish{
        Config::FishType::GoldFish,    Config::FishType::PufferFish,   Config::FishType::FlyingFish,
        Config::FishType::LightenFish, Config::FishType::MermaidSmall, Config::FishType::Mermaid,
        Config::FishType::SeaFish};
    static constexpr std::int32_t Placements = static_cast<std::int32_t>(PlaceFish.size()) - 1;
    static constexpr std::int32_t PlacedMoveCount = 100;
    static constexpr int RingSize = 10;
    // Heading step between two fish of a ring, radians.
    static constexpr float RingStepRad = 0.62832F;

    RoundOutWave() : PlacingWave(PlaceInterval, Placements, PlacedMoveCount) {}

private:
    void PlaceFormation(std::int32_t placement) override;
};

} // namespace RozIz::Libs
