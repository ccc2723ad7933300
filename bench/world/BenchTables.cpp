/*
 * Builds the tables the world benches step: a server world with seated players and living fish, a
 * second world parsed from its snapshot, and a round of shots for either. Time comes from one
 * shared variable that callers move on between steps.
 */
#include "BenchTables.hpp"

#include "world/SeededRandom.hpp"
#include "world/TimeUtil.hpp"

#include <string>

namespace bench::world {

using RozIz::Libs::Config;
using RozIz::Libs::SeededRandom;
using RozIz::Libs::TableRoomType;
using RozIz::Libs::TimeUtil;

void UseBenchClock() {
    TimeUtil::SetClock([] { return benchNow; });
}

std::unique_ptr<GameRozIz> FullServerTable(std::uint32_t seed) {
    auto world = std::make_unique<GameRozIz>(1, TableRoomType::Freedom, std::make_unique<SeededRandom>(seed));
    world->startInit(1);
    for (int seat = 0; seat < GameRozIz::Seats; ++seat) {
        world->RegisterPlayer("player" + std::to_string(seat), std::int64_t{1} << 50);
    }
    for (auto* fish : world->allObjects) {
        if (fish->Health <= 0) {
            fish->Revive(false);
        }
    }
    // The dead in allObjects were just revived, so deadFish must not still list them when the
    // first step runs.
    world->deadFish.clear();
    world->Update(0.017F);
    return world;
}

void FireFromEverySeat(GameRozIz& world, int round) {
    for (int seat = 0; seat < GameRozIz::Seats; ++seat) {
        // Guns at the bottom fire upwards, guns at the top downwards.
        const float sweep = static_cast<float>((round * 37 + seat * 11) % 100) / 100.0F * 2.6F + 0.27F;
        // The sweep stays between 0.27 and about 2.84, within half a turn. Round 1, seat 2 gives
        // 59, so 1.804, negated to -1.804.
        const float rad = seat < 2 ? sweep : -sweep;
        world.Shoot(world.PlayerAt(seat), rad, Config::BulletType::Bullet6, -1, false, false);
    }
}

std::unique_ptr<GameRozIz> PhoneCopyOf(GameRozIz& server) {
    auto phone = std::make_unique<GameRozIz>(-1, TableRoomType::Freedom, std::make_unique<SeededRandom>(1));
    phone->ParseJson(server.ToJson());
    return phone;
}

} // namespace bench::world
