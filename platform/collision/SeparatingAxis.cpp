#include "platform/collision/SeparatingAxis.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform::collision {
namespace {

struct Interval {
    double min = 0;
    double max = 0;
};

// The axis of least overlap found so far, pointing the way the separation moves the first
// shape.
struct Deepest {
    double overlap = std::numeric_limits<double>::infinity();
    Point axis{};
};

[[nodiscard]] Interval Project(const std::vector<Point>& vertices, Point axis) {
    Interval interval{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const Point& v : vertices) {
        const double d = v.x * axis.x + v.y * axis.y;
        interval.min = std::min(interval.min, d);
        interval.max = std::max(interval.max, d);
    }
    return interval;
}

[[nodiscard]] bool AllFinite(const std::vector<Point>& vertices) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const Point& v) { return std::isfinite(v.x) && std::isfinite(v.y); });
}

// The unit vector of (x, y), or nothing for a zero or non-finite length.
[[nodiscard]] bool Normalised(double x, double y, Point& unit) {
    const double length = std::hypot(x, y);
    if (!(length > 0) || !std::isfinite(length)) {
        return false;
    }
    unit = {x / length, y / length};
    return true;
}

// False when the axis separates the intervals; touching intervals overlap.
[[nodiscard]] bool OverlapOn(Point axis, Interval moved, Interval other, Deepest& deepest) {
    if (!(moved.min <= other.max && other.min <= moved.max)) {
        return false;
    }
    const double pushForward = other.max - moved.min;
    const double pushBack = moved.max - other.min;
    const double overlap = std::min(pushForward, pushBack);
    if (overlap < deepest.overlap) {
        deepest.overlap = overlap;
        deepest.axis = pushForward < pushBack ? axis : Point{-axis.x, -axis.y};
    }
    return true;
}

// Every edge normal of `vertices` as an axis, and with `withDirections` every edge
// direction too; zero-length edges give none. The directions change nothing for a polygon
// with an area but are the axes that separate a flat one (a segment) along its length.
template <class Visit>
[[nodiscard]] bool ForEachEdgeAxis(const std::vector<Point>& vertices, bool withDirections, Visit&& visit) {
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = vertices[i];
        const Point& b = vertices[(i + 1) % n];
        Point axis;
        if (Normalised(-(b.y - a.y), b.x - a.x, axis) && !visit(axis)) {
            return false;
        }
        if (withDirections && Normalised(b.x - a.x, b.y - a.y, axis) && !visit(axis)) {
            return false;
        }
    }
    return true;
}

void Fill(CollisionResult& result, Deepest deepest, bool flip) {
    if (!std::isfinite(deepest.overlap)) {
        // No axis could be formed: coincident points, which overlap with no direction.
        deepest = Deepest{.overlap = 0, .axis = {}};
    }
    const double sign = flip ? -1.0 : 1.0;
    result.overlap = deepest.overlap;
    result.unitVectorX = sign * deepest.axis.x;
    result.unitVectorY = sign * deepest.axis.y;
    result.separationX = result.unitVectorX * deepest.overlap;
    result.separationY = result.unitVectorY * deepest.overlap;
}

[[nodiscard]] bool TestPolygons(const Polygon& moved, const Polygon& other, CollisionResult& result) {
    const auto& a = moved.TransformedVertices();
    const auto& b = other.TransformedVertices();
    if (a.empty() || b.empty() || !AllFinite(a) || !AllFinite(b)) {
        return false;
    }
    Deepest deepest;
    const auto test = [&](Point axis) { return OverlapOn(axis, Project(a, axis), Project(b, axis), deepest); };
    if (!ForEachEdgeAxis(a, true, test) || !ForEachEdgeAxis(b, true, test)) {
        return false;
    }
    // Two polygons whose vertices each coincide are points: only the axis between them
    // can separate them.
    Point between;
    if (!std::isfinite(deepest.overlap) && Normalised(a.front().x - b.front().x, a.front().y - b.front().y, between) &&
        !test(between)) {
        return false;
    }
    Fill(result, deepest, false);
    return true;
}

} // namespace

bool TestCircleAgainstPolygon(const Circle& circle, const Polygon& polygon, CollisionResult& result, bool flip) {
    const auto& vertices = polygon.TransformedVertices();
    const Point centre{circle.X(), circle.Y()};
    const double radius = std::abs(circle.TransformedRadius());
    if (vertices.empty() || !AllFinite(vertices) || !std::isfinite(centre.x) || !std::isfinite(centre.y) ||
        !std::isfinite(radius)) {
        return false;
    }
    Deepest deepest;
    const auto test = [&](Point axis) {
        const double c = centre.x * axis.x + centre.y * axis.y;
        return OverlapOn(axis, Interval{c - radius, c + radius}, Project(vertices, axis), deepest);
    };

    // Edge normals alone cannot separate a circle lying off a corner; the axis through the
    // nearest vertex can.
    const Point* nearest = &vertices.front();
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const Point& v : vertices) {
        const double d = (centre.x - v.x) * (centre.x - v.x) + (centre.y - v.y) * (centre.y - v.y);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = &v;
        }
    }
    Point cornerAxis;
    if (Normalised(centre.x - nearest->x, centre.y - nearest->y, cornerAxis) && !test(cornerAxis)) {
        return false;
    }
    if (!ForEachEdgeAxis(vertices, false, test)) {
        return false;
    }
    // A polygon with no usable edge is a point, decided by the corner axis alone.
    Fill(result, deepest, flip);
    return true;
}

bool TestPolygonAgainstShape(const Polygon& polygon, const Shape& shape, CollisionResult& result) {
    switch (shape.Kind()) {
    case ShapeKind::Circle:
        return TestCircleAgainstPolygon(static_cast<const Circle&>(shape), polygon, result, true);
    case ShapeKind::Polygon:
        return TestPolygons(polygon, static_cast<const Polygon&>(shape), result);
    }
    return false;
}

} // namespace platform::collision
