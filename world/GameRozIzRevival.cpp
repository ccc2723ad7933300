// Server: the revive queue, a leader and its herd at a time.
#include "world/GameRozIz.hpp"

#include <algorithm>

namespace RozIz::Libs {
namespace {

// Seconds between two revivals: 1.5 to 3.
constexpr double ReviveIntervalMin = 1.5;
constexpr double ReviveIntervalSpread = 1.5;
// A herd has up to 2, 3 or 4 followers.
constexpr std::int32_t HerdMin = 2;
constexpr std::int32_t HerdEnd = 5;

} // namespace

void GameRozIz::StepRevival(float delta) {
    if (deadFish.empty()) {
        return;
    }
    ReviveRateS -= delta;
    if (!(ReviveRateS < 0)) {
        return;
    }
    ReviveRateS = static_cast<float>(Random().NextDouble() * ReviveIntervalSpread + ReviveIntervalMin);
    // The timer runs on while fish swim out for the next wave, but nobody comes back.
    if (WorldState != State::WaitingForNewWave) {
        ReviveHerd();
    }
}

void GameRozIz::ReviveHerd() {
    // The leader: the first dead fish of the queue; live ones before it are dropped.
    const auto leaderAt =
        std::find_if(deadFish.begin(), deadFish.end(), [](const RozIzObject* fish) { return fish->Health <= 0; });
    if (leaderAt == deadFish.end()) {
        deadFish.clear();
        return;
    }
    RozIzObject& leader = **leaderAt;
    deadFish.erase(deadFish.begin(), leaderAt + 1);
    leader.Revive(false);
    leader.pushUpdate();

    // The followers: up to k dead fish of the leader's kind, in queue order, each taken out
    // of the queue; live fish met on the way are dropped, other kinds stay.
    const std::int32_t wanted = Random().Next(HerdMin, HerdEnd);
    herdFish.clear();
    std::int32_t counted = 0;
    std::size_t kept = 0;
    std::size_t read = 0;
    for (; read < deadFish.size() && counted < wanted; ++read) {
        RozIzObject* fish = deadFish[read];
        if (fish->Health > 0) {
            continue;
        }
        if (fish->Type != leader.Type) {
            deadFish[kept++] = fish;
            continue;
        }
        ++counted;
        if (std::find(herdFish.begin(), herdFish.end(), fish->ID) == herdFish.end()) {
            herdFish.push_back(fish->ID);
        }
    }
    deadFish.erase(deadFish.begin() + static_cast<std::ptrdiff_t>(kept),
                   deadFish.begin() + static_cast<std::ptrdiff_t>(read));

    // In a chain: each follower starts with the leader's plans and stands behind the fish
    // before it.
    const RozIzObject* ahead = &leader;
    for (const std::int32_t id : herdFish) {
        RozIzObject* follower = getObj(id);
        if (follower == nullptr) {
            continue;
        }
        follower->Revive(false);
        follower->SetMimicTarget(&leader, false);
        follower->PlaceBehind(*ahead);
        follower->SetMimicTarget(nullptr, false);
        follower->pushUpdate();
        ahead = follower;
    }
}

} // namespace RozIz::Libs
