#pragma once

#include "platform/collision/Shape.hpp"

#include <vector>

namespace platform::collision {

// A convex polygon given by its local vertices in order (either winding). The world
// vertices are computed on first use after a transform change and cached until the next
// one; rewriting the local vertices alone does not refresh the cache.
class Polygon final : public Shape {
public:
    Polygon(double x, double y, std::vector<Point> vertices);

    // A rectangle at (x, y). Vertex order, centred: (-w/2, -h/2), (w/2, -h/2), (w/2, h/2),
    // (-w/2, h/2); not centred: (0, 0), (w, 0), (w, h), (0, h).
    [[nodiscard]] static Polygon Rectangle(double x, double y, double width, double height, bool centred = true);

    // Rewrites a rectangle's four local vertices in place with the factory's order; the
    // position, the transform and the cached world vertices stay as they are, so the new size
    // counts from the next transform change. Allocates nothing for a factory-made rectangle.
    static void updateRectangle(Polygon& rectangle, double width, double height, bool centred = true);

    [[nodiscard]] ShapeKind Kind() const override { return ShapeKind::Polygon; }
    [[nodiscard]] const std::vector<Point>& Vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<Point>& TransformedVertices() const;

private:
    void OnTransformChanged() override { transformedValid_ = false; }

    std::vector<Point> vertices_;
    mutable std::vector<Point> transformed_;
    mutable bool transformedValid_ = false;
};

} // namespace platform::collision
