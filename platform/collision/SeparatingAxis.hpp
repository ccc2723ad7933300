#pragma once

#include "platform/collision/Circle.hpp"
#include "platform/collision/CollisionResult.hpp"
#include "platform/collision/Polygon.hpp"

namespace platform::collision {

// Separating-axis overlap tests of convex shapes. Shapes are closed: shapes that only touch
// overlap (depth 0). A shape with a non-finite coordinate overlaps nothing. Each test
// returns whether the shapes overlap and then fills `result`; otherwise `result` keeps
// whatever an earlier test left in it.

// The circle against the polygon. The separation moves the circle out of the polygon, or,
// with `flip`, the polygon out of the circle.
[[nodiscard]] bool TestCircleAgainstPolygon(const Circle& circle, const Polygon& polygon, CollisionResult& result,
                                            bool flip = false);

// The polygon against a circle or another polygon; the separation moves the polygon out.
[[nodiscard]] bool TestPolygonAgainstShape(const Polygon& polygon, const Shape& shape, CollisionResult& result);

} // namespace platform::collision
