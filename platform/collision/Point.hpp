#pragma once

namespace platform::collision {

// A 2-D point or direction in world units (y grows upwards).
struct Point {
    double x = 0;
    double y = 0;
};

} // namespace platform::collision
