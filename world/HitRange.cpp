#include "world/HitRange.hpp"

#include "world/RozIzObject.hpp"

#include <algorithm>
#include <cmath>

namespace RozIz::Libs {
namespace {

// World units of slack for the rounding of the exact test.
constexpr double Slack = 1;

} // namespace

HitRange::Reach HitRange::Of(const RozIzObject& fish) {
    // The world corners are what the exact test reads: they keep the box's old size after a
    // rewrite until its next move, so the local corners could reach less far.
    const auto& box = fish.BoundingBox;
    double farthest2 = 0;
    for (const platform::collision::Point& vertex : box.TransformedVertices()) {
        const double dx = vertex.x - box.X();
        const double dy = vertex.y - box.Y();
        farthest2 = std::max(farthest2, dx * dx + dy * dy);
    }
    return {box.X(), box.Y(), std::sqrt(farthest2) + Slack};
}

void HitRange::Take(const std::vector<RozIzObject*>& fish) {
    reach_.resize(fish.size());
    for (std::size_t i = 0; i < fish.size(); ++i) {
        reach_[i] = Of(*fish[i]);
    }
}

void HitRange::Retake(std::size_t index, const RozIzObject& fish) {
    if (index < reach_.size()) {
        reach_[index] = Of(fish);
    }
}

} // namespace RozIz::Libs
