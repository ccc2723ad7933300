#include "world/waves/CrossOverWave.hpp"

namespace RozIz::Libs {

void CrossOverWave::PlaceFormation(std::int32_t placement) {
    const Config::FishType type = PlaceFish.at(static_cast<std::size_t>(placement % 4));
    const float lane = Config::ScreenH / 4;
    const float right = Config::WorldX + Config::WorldW;
    const float top = Config::WorldY + Config::WorldH;
    const Vector left(-Config::MIN_SPEED, 0);
    const Vector down(0, -Config::MIN_SPEED);
    // Each lane takes a fish while the pool lasts; an empty pool places nothing.
    PlaceOne(type, Vector(right, lane), left);
    PlaceOne(type, Vector(right, -lane), left);
    PlaceOne(type, Vector(lane, top), down);
    PlaceOne(type, Vector(-lane, top), down);
    if ((placement + 5) % 10 == 0) {
        PlaceOne(Config::FishType::MermaidBig, Vector(right, 0), left);
    }
}

} // namespace RozIz::Libs
