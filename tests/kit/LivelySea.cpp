/*
 * Makes a snapshot by running a real server's start and fish setup, then adjusting its objects
 * before writing them out.
 */
#include "tests/kit/LivelySea.hpp"

#include "world/Config.hpp"
#include "world/GameRozIz.hpp"
#include "world/SeededRandom.hpp"

#include <memory>

namespace testkit {

using RozIz::Libs::Config;
using RozIz::Libs::GameRozIz;

Kestrum::NodeRef LivelySea(int fish, std::uint32_t seed) {
    const float fishBefore = Config::NUMBER_OF_OBJECTS;
    Config::NUMBER_OF_OBJECTS = static_cast<float>(fish);
    GameRozIz server(1, RozIz::Libs::TableRoomType::Freedom, std::make_unique<RozIz::Libs::SeededRandom>(seed));
    server.startInit(1);
    server.initFish();
    Config::NUMBER_OF_OBJECTS = fishBefore;
    server.WorldState = RozIz::Libs::State::Playing;
    int placed = 0;
    for (RozIz::Libs::RozIzObject* object : server.allObjects) {
        object->Health = object->MaxHealth;
        // Six columns 200 apart and four rows 170 apart: the object with placed 7 lands at (-300,
        // -80), and placed 24 is back at the first spot.
        object->Pos.Set(static_cast<float>(-500 + (placed % 6) * 200), static_cast<float>(-250 + (placed / 6 % 4) * 170));
        ++placed;
    }
    return server.ToJson();
}

} // namespace testkit
