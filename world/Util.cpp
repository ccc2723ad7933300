/*
 * Stateless sine and cosine of radians, from which Vector::Rotate builds its rotation.
 */
#include "world/Util.hpp"

#include <cmath>

namespace RozIz::Libs {

float Util::Sin(float rad) { return static_cast<float>(std::sin(static_cast<double>(rad))); }

float Util::Cos(float rad) { return static_cast<float>(std::cos(static_cast<double>(rad))); }

} // namespace RozIz::Libs
