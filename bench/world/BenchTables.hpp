#pragma once

#include "world/GameRozIz.hpp"

#include <cstdint>
#include <memory>

namespace bench::world {

using RozIz::Libs::GameRozIz;

// The bench's clock: TimeUtil reads this, and the steps move it on.
inline std::int64_t benchNow = 1'700'000'000'000;
// Installs benchNow as the world library's clock (once per process).
void UseBenchClock();

// A server table at blind index 1 with four seated players of ample cash and every normal fish
// alive, after one step.
[[nodiscard]] std::unique_ptr<GameRozIz> FullServerTable(std::uint32_t seed);
// Each seated player fires once at an angle that sweeps the sea, with the priciest gun.
void FireFromEverySeat(GameRozIz& world, int round);
// A phone world loaded from `server`'s snapshot at age 0.
[[nodiscard]] std::unique_ptr<GameRozIz> PhoneCopyOf(GameRozIz& server);

} // namespace bench::world
