#pragma once

#include "platform/engine/Math.hpp"

#include <cstdint>
#include <span>

// The arithmetic of the table's shots, with no scene: aim angles, the wait of an own shot's
// local echo, the off-table angles of a seat and the golden frog's display coins.
namespace table {

inline constexpr float DegreesPerRadian = 57.29578f;
inline constexpr float RadiansPerDegree = 0.017453292f;

// The angle in degrees from the gun to the aim point, counter-clockwise from +x.
[[nodiscard]] float AimDegrees(platform::engine::Vec2 gun, platform::engine::Vec2 aim);
// How long the local echo of an own shot waits: the one-way delay in whole seconds, rounded
// toward zero (999 ms: the next frame; 1000 to 1999 ms: 1 s). A delay below 0 waits nothing.
[[nodiscard]] float EchoWaitSeconds(std::int64_t delayMs);
// False when the gun angle in degrees points off the table from that server seat: seat 0
// above 105, seat 1 below 76, seat 2 above -76, seat 3 below -130.
[[nodiscard]] bool checkOutOfScreen(float degrees, int seat);
// The golden frog's coins for one hit, shown only: for the draw r in [0, 100), the multiple
// of the first weight whose running sum reaches r, times the bullet's value, in single
// precision and truncated toward zero (saturating at the 64-bit bounds); 0 when no sum
// reaches r or the multiples have no entry there.
[[nodiscard]] std::int64_t GoldenFrogMoney(float r, std::int64_t bulletValue, std::span<const float> winRates,
                                           std::span<const float> winMultiples);

} // namespace table
