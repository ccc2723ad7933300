/*
 * Chooses the fish to shoot at and where to aim. Pick remembers its choice by ID between calls and
 * looks it up again each time, so no pointer into the world is kept.
 */
#include "app/common/FishTarget.hpp"

#include "world/Config.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {
namespace {

using RozIz::Libs::Config;
using RozIz::Libs::RozIzObject;

[[nodiscard]] bool OnScreen(const RozIzObject& fish) {
    return fish.Health > 0 && fish.Pos.X > Config::ScreenX && fish.Pos.X < Config::ScreenX + Config::ScreenW &&
           fish.Pos.Y > Config::ScreenY && fish.Pos.Y < Config::ScreenY + Config::ScreenH;
}

} // namespace

const RozIzObject* FishTarget::Pick(const RozIz::Libs::GameRozIz& world) {
    if (const auto* current = world.getObj(targetId_); current != nullptr && OnScreen(*current)) {
        return current;
    }
    std::vector<const RozIzObject*> weakest;
    for (const RozIzObject* fish : world.allObjects) {
        if (!OnScreen(*fish)) {
            continue;
        }
        // A weaker fish empties the list and then joins it, so all entries share one health.
        // Healths 30, 20, 20, 50 leave the two 20s, and the draw picks one.
        if (!weakest.empty() && fish->Health < weakest.front()->Health) {
            weakest.clear();
        }
        if (weakest.empty() || fish->Health == weakest.front()->Health) {
            weakest.push_back(fish);
        }
    }
    if (weakest.empty()) {
        targetId_ = -1;
        return nullptr;
    }
    const auto* target = weakest[std::uniform_int_distribution<std::size_t>(0, weakest.size() - 1)(random_)];
    targetId_ = target->ID;
    return target;
}

RozIz::Libs::Vector FishTarget::Lead(const RozIzObject& fish, RozIz::Libs::Vector gun) {
    // The flight time uses the distance to where the fish is now. At distance 500 and bullet speed
    // 250 it is 2, so a fish with V.X of 10 is led by 20. The floor of 1 avoids dividing by zero.
    const float flight = std::hypot(fish.Pos.X - gun.X, fish.Pos.Y - gun.Y) / std::max(Config::BulletSpeed, 1.0F);
    RozIz::Libs::Vector led;
    led.Set(fish.Pos.X + fish.V.X * flight, fish.Pos.Y + fish.V.Y * flight);
    return led;
}

} // namespace app
