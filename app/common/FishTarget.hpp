#pragma once

#include "world/GameRozIz.hpp"
#include "world/RozIzObject.hpp"

#include <cstdint>
#include <random>

namespace app {

// The fish a scripted player (the table bot, the client's demo) shoots at in its client-mode
// world: it stays on one fish while that fish lives on the screen, since the damage adds up,
// and otherwise takes the weakest one on the screen, ties broken at random. Main thread only.
class FishTarget {
public:
    explicit FishTarget(std::uint32_t seed) : random_(seed) {}

    // The fish to shoot at now, or null when the screen holds none.
    [[nodiscard]] const RozIz::Libs::RozIzObject* Pick(const RozIz::Libs::GameRozIz& world);

    // Where the fish will be when a bullet from `gun` gets there, in the world's units.
    [[nodiscard]] static RozIz::Libs::Vector Lead(const RozIz::Libs::RozIzObject& fish, RozIz::Libs::Vector gun);

private:
    std::mt19937 random_;
    std::int32_t targetId_ = -1;
};

} // namespace app
