/*
 * Keeps a polygon's corners in local space and converts them to world space on demand, one ToWorld
 * call per vertex, behind a flag that a transform change clears.
 */
#include "platform/collision/Polygon.hpp"

#include <utility>

namespace platform::collision {
namespace {

// Both branches go round the corners in the same direction, so neighbours always share a side;
// centred 4 x 2 gives (-2, -1), (2, -1), (2, 1), (-2, 1).
void WriteRectangle(std::vector<Point>& vertices, double width, double height, bool centred) {
    vertices.resize(4);
    if (centred) {
        const double halfW = width / 2;
        const double halfH = height / 2;
        vertices[0] = {-halfW, -halfH};
        vertices[1] = {halfW, -halfH};
        vertices[2] = {halfW, halfH};
        vertices[3] = {-halfW, halfH};
    } else {
        vertices[0] = {0, 0};
        vertices[1] = {width, 0};
        vertices[2] = {width, height};
        vertices[3] = {0, height};
    }
}

} // namespace

Polygon::Polygon(double x, double y, std::vector<Point> vertices) : Shape(x, y), vertices_(std::move(vertices)) {}

Polygon Polygon::Rectangle(double x, double y, double width, double height, bool centred) {
    std::vector<Point> vertices;
    WriteRectangle(vertices, width, height, centred);
    return Polygon(x, y, std::move(vertices));
}

void Polygon::updateRectangle(Polygon& rectangle, double width, double height, bool centred) {
    WriteRectangle(rectangle.vertices_, width, height, centred);
}

// The reference points into the cache, so a call after a transform change overwrites what an
// earlier caller still holds. Despite const it writes members, so threads must not share a polygon
// unsynchronised.
const std::vector<Point>& Polygon::TransformedVertices() const {
    if (!transformedValid_) {
        transformed_.resize(vertices_.size());
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            transformed_[i] = ToWorld(vertices_[i]);
        }
        transformedValid_ = true;
    }
    return transformed_;
}

} // namespace platform::collision
