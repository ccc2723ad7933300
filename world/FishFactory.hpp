#pragma once

#include "world/Config.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace RozIz::Libs {

class RandomSource;
class RozIzObject;

// Turns an existing fish into a fish of a kind: size scale, box, health, full-enlargement
// value and move plans (server worlds only), and picks kinds for a world's first fish. The
// full-enlargement value is used on both sides. Stateless; main thread of the world.
class FishFactory final {
public:
    // The plans every built fish may draw; fish refer to this array itself.
    static constexpr std::array<Config::MoveType, 3> NORMAL{Config::MoveType::Straight, Config::MoveType::TurnLeft,
                                                            Config::MoveType::TurnRight};

    FishFactory() = delete;

    // CaThanTai, GoldenFrog and Phoenix: always built at scale 1.
    [[nodiscard]] static bool InIgnoreScaleGroup(Config::FishType type);

    // Re-types `fish` as `type`: one draw for the scale (none for the ignore-scale group),
    // size and health from the kind's physical record, MaxValue at the blind index, NORMAL
    // plans for Cuttle to Fish25 (other kinds keep theirs), the box, and the first plan (one
    // more draw for its speed). Position, velocity and Value stay the caller's.
    static RozIzObject& BuildFish(std::int32_t blindIndex, Config::FishType type, RozIzObject& fish,
                                  RandomSource& random);
    // Builds `fish` as the last kind of `constrain` (which it removes), else as a kind drawn
    // from `common`, else as any of Cuttle to Fish25. Either list may be null or empty.
    static RozIzObject& RandomFish(std::int32_t blindIndex, RozIzObject& fish, RandomSource& random,
                                   const std::vector<Config::FishType>* common,
                                   std::vector<Config::FishType>* constrain);
    // The value of one more biggest bullet than it takes to kill a fish of full health with
    // biggest bullets: topValue x (trunc(maxHealth / topPower) + 1), the quotient in float.
    // Defined for any configuration (a zero power saturates, the rest wraps).
    [[nodiscard]] static std::int64_t CalculateMaxValue(float maxHealth, std::int32_t blindIndex);
};

} // namespace RozIz::Libs
