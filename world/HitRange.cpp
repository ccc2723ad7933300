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
    const auto& box = fish.BoundingBox;
    double corner = 0;
    for (const platform::collision::Point& vertex : box.Vertices()) {
        corner = std::max(corner, std::abs(vertex.x) + std::abs(vertex.y));
    }
    const double scale = std::max(std::abs(box.ScaleX()), std::abs(box.ScaleY()));
    return {box.X(), box.Y(), scale * corner + Slack};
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
