#include "table/views/RotationBlend.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace table::views {

float BlendRotation(float fromDegrees, float toDegrees, float fraction) {
    constexpr double HalfRadiansPerDegree = std::numbers::pi / 360.0;
    const double t = std::clamp(static_cast<double>(fraction), 0.0, 1.0);
    // A rotation by a about z is the quaternion (cos a/2, 0, 0, sin a/2).
    const double w1 = std::cos(fromDegrees * HalfRadiansPerDegree);
    const double z1 = std::sin(fromDegrees * HalfRadiansPerDegree);
    double w2 = std::cos(toDegrees * HalfRadiansPerDegree);
    double z2 = std::sin(toDegrees * HalfRadiansPerDegree);
    // q and -q are one rotation: take the one on the shorter arc from q1.
    if (w1 * w2 + z1 * z2 < 0) {
        w2 = -w2;
        z2 = -z2;
    }
    const double w = w1 + (w2 - w1) * t;
    const double z = z1 + (z2 - z1) * t;
    // atan2 needs no normalising; the doubled angle lies in (-360, 360].
    double degrees = 2.0 * std::atan2(z, w) / (2.0 * HalfRadiansPerDegree);
    if (degrees > 180.0) {
        degrees -= 360.0;
    } else if (degrees <= -180.0) {
        degrees += 360.0;
    }
    return static_cast<float>(degrees);
}

} // namespace table::views
