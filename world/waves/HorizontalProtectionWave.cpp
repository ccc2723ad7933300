#include "world/waves/HorizontalProtectionWave.hpp"

#include <cmath>

namespace RozIz::Libs {
namespace {

// The formation's size from the big mermaid's record: its width when wider than high, else
// its height plus 20.
[[nodiscard]] float FormationSize() {
    const Config::FishPhysicalInfo* mermaid = Config::FindFishPhysicalInfo(Config::FishType::MermaidBig);
    const Config::FishPhysicalInfo info = mermaid != nullptr ? *mermaid : Config::FishPhysicalInfo{};
    return info.Width > info.Height ? info.Width : info.Height + 20;
}

// Distance from the centre of the ellipse with semi-axes a (x) and b (y) to its edge at angle
// theta; the trigonometry and the root in double.
[[nodiscard]] float EllipseRadius(float a, float b, float theta) {
    const double sine = std::sin(static_cast<double>(theta));
    const double cosine = std::cos(static_cast<double>(theta));
    const double root =
        std::sqrt(static_cast<double>(a * a) * sine * sine + static_cast<double>(b * b) * cosine * cosine);
    return static_cast<float>(static_cast<double>(a * b) / root);
}

} // namespace

void HorizontalProtectionWave::PlaceFormation(std::int32_t placement) {
    const Config::FishType type = PlaceFish.at(static_cast<std::size_t>(placement));
    const float size = FormationSize();
    // Right of the screen's right edge by the size.
    const float centreX = size + Config::ScreenX + Config::ScreenW;
    const float a = size * 4 / 5;
    const float b = size * 3 / 5;
    const Vector left(-Config::MIN_SPEED, 0);
    // Accumulated step by step in float, not k x step.
    float theta = 0;
    for (int k = 0; k < Escorts; ++k) {
        Vector position(EllipseRadius(a, b, theta), 0);
        position.Rotate(theta).Add(centreX, 0);
        if (!PlaceOne(type, position, left)) {
            return;
        }
        theta += EscortStepRad;
    }
    PlaceOne(Config::FishType::MermaidBig, Vector(centreX, 0), left);
}

} // namespace RozIz::Libs
