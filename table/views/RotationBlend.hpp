#pragma once

namespace table::views {

// A normalised linear blend of two rotations about z along the shorter arc (as of two unit
// quaternions), in degrees: fraction 0 gives from, 1 gives to, and fractions outside [0, 1]
// count as the nearer end. The result lies in (-180, 180]. Unlike a blend of the angles
// themselves it never turns the long way round, and it eases more slowly near the ends of a
// large turn, as the picture of a fish is expected to.
[[nodiscard]] float BlendRotation(float fromDegrees, float toDegrees, float fraction);

} // namespace table::views
