#pragma once

namespace platform::collision {

// What an overlap test writes when the shapes overlap: the depth along the axis of least
// overlap and the vector that moves the first shape of the test (the second when flipped)
// out of the other. A test that finds no overlap leaves it as it was.
struct CollisionResult {
    double overlap = 0;
    double unitVectorX = 0;
    double unitVectorY = 0;
    double separationX = 0;
    double separationY = 0;
};

} // namespace platform::collision
