/*
 * Moves fish between a pool of waiting ones and the actives now swimming, while a timer drives the
 * placements. PlaceOne shifts a fish from pool to actives and hooks its callbacks; these lead to
 * ReturnFish, which shifts it back. After the last placement, Update waits for the actives to run
 * empty and then calls doEnd.
 */
#include "world/waves/PlacingWave.hpp"

#include "world/FishFactory.hpp"
#include "world/GameRozIz.hpp"
#include "world/RozIzObject.hpp"

#include <algorithm>

namespace RozIz::Libs {

PlacingWave::PlacingWave(float placeInterval, std::int32_t placementLimit, std::int32_t placedMoveCount)
    : placeInterval_(placeInterval), placementLimit_(placementLimit), placedMoveCount_(placedMoveCount) {}

void PlacingWave::Start(GameRozIz& world, std::vector<RozIzObject*>& allFish) {
    AbstractWave::Start(world, allFish);
    end = false;
    ending = false;
    placeCount = 0;
    PlaceIntervalCount = 0;
    swimOutTime_ = 0;
    pool.clear();
    for (RozIzObject* fish : allFish) {
        pool.push_back(fish);
        // Recorded before any placement can rebuild the fish as another type; a later Start
        // overwrites the entry of the same ID.
        oldTypes[fish->ID] = fish->Type;
        TakeOut(*fish);
    }
    AnnounceEmptySea();
    actives.clear();
    placeFish();
}

void PlacingWave::Update(float delta) {
    AbstractWave::Update(delta);
    if (end) {
        return;
    }
    if (!ending) {
        PlaceIntervalCount += delta;
        if (PlaceIntervalCount > placeInterval_) {
            // The overshoot is dropped, not carried over: with an interval of 3 and steps of 2,
            // the placement comes at 4 and counting restarts from 0.
            PlaceIntervalCount = 0;
            placeFish();
            // Start already counted one placement, so a limit of 3 is reached at the second timed
            // one.
            ending = placeCount >= placementLimit_;
        }
        return;
    }
    if (!actives.empty()) {
        swimOutTime_ += delta;
        if (swimOutTime_ > MaxSwimOutS) {
            TakeBackPlacedFish();
        }
    }
    if (actives.empty()) {
        doEnd();
    }
}

void PlacingWave::placeFish() {
    ++placeCount;
    PlaceFormation(placeCount);
}

bool PlacingWave::PlaceOne(Config::FishType type, const Vector& position, const Vector& velocity) {
    if (pool.empty()) {
        return false;
    }
    RozIzObject& fish = *pool.front();
    pool.pop_front();
    actives.push_back(&fish);
    GameRozIz& world = World();
    // The rebuild comes first, since Health is then filled from the MaxHealth of the new type.
    FishFactory::BuildFish(world.TableBlindIndex, type, fish, world.Random());
    fish.Pos.Set(position);
    fish.V.Set(velocity);
    fish.ForceSetDirection();
    fish.SetMoveType();
    fish.Value = 0;
    fish.Health = fish.MaxHealth;
    fish.MoveCount = placedMoveCount_;
    fish.TurnTimeS = Config::TURN_TIME;
    fish.UpdateBound();
    fish.onHitBound = [this](RozIzObject& placed) { OnFishHitBound(placed); };
    fish.onDie = [this](RozIzObject& placed) { OnFishDie(placed); };
    fish.pushUpdate();
    return true;
}

void PlacingWave::OnFishHitBound(RozIzObject& fish) { ReturnFish(fish, true); }

void PlacingWave::OnFishDie(RozIzObject& fish) { ReturnFish(fish, false); }

void PlacingWave::ReturnFish(RozIzObject& fish, bool sendRemoval) {
    // The search makes a second return of the same fish harmless: it cannot enter the pool twice.
    const auto placed = std::find(actives.begin(), actives.end(), &fish);
    if (placed == actives.end()) {
        // Not swimming for this wave (its callbacks are cleared on return): nothing to take.
        return;
    }
    if (ending) {
        RestoreOldType(fish);
    }
    // Set after the possible rebuild, so the fish counts as dead whatever health that gave it.
    fish.Health = -1;
    ClearCallbacks(fish);
    pool.push_back(&fish);
    actives.erase(placed);
    if (sendRemoval) {
        fish.pushRemove();
    }
    if (ending) {
        QueueForRevival(fish);
    }
}

void PlacingWave::TakeBackPlacedFish() {
    while (!actives.empty()) {
        // ReturnFish erases the fish from actives, so the loop takes the new front each round
        // instead of iterating, and it ends when none is left.
        RozIzObject& fish = *actives.front();
        ReturnFish(fish, true);
        // It is still inside the sea: out of sight and out of the screen test until revived.
        fish.Remove();
    }
}

void PlacingWave::doEnd() {
    end = true;
    for (RozIzObject* fish : actives) {
        ClearCallbacks(*fish);
    }
    for (RozIzObject* fish : pool) {
        ClearCallbacks(*fish);
        // A pool fish with positive health is alive, so it loses only its callbacks and is neither
        // rebuilt nor queued.
        if (fish->Health <= 0) {
            RestoreOldType(*fish);
            QueueForRevival(*fish);
        }
    }
    actives.clear();
    pool.clear();
}

void PlacingWave::RestoreOldType(RozIzObject& fish) {
    const auto old = oldTypes.find(fish.ID);
    if (old == oldTypes.end()) {
        return;
    }
    GameRozIz& world = World();
    FishFactory::BuildFish(world.TableBlindIndex, old->second, fish, world.Random());
}

} // namespace RozIz::Libs
