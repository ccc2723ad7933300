#pragma once

#include "world/Config.hpp"
#include "world/Vector.hpp"
#include "world/waves/AbstractWave.hpp"

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

namespace RozIz::Libs {

// A wave that parks every normal fish and then releases them in a choreography: one
// placement at Start and one every PlaceInterval seconds, up to its placement limit. A placed
// fish that leaves the World area or is killed returns to the pool, to be placed again (with
// the type of that later placement). Once the limit is reached the wave is ending: fish that
// return are given their former types and go to the world's revive queue, and when the last
// placed fish is gone the wave ends and hands every other fish back the same way.
//
// A wave whose placed fish neither leave nor die would hold the world in NewWave for good,
// so an ending wave gives them at most MaxSwimOutS: then each is taken back as if it had
// left (its removal sent, parked, queued for revival) and the wave ends.
//
// Lifecycle: constructed (placeCount -1) -> placing (Start) -> ending -> ended (IsEnd). The
// same instance may be started again after its end; Start resets it. The pool and the placed
// fish hold pointers into the world's list; the fish's onHitBound and onDie point at this
// wave while it places them. Server world step only.
class PlacingWave : public AbstractWave {
public:
    // Seconds an ending wave waits for its placed fish to leave or be killed: twice the time
    // the slowest placed fish needs to cross the default World area (2400 at 40 per second).
    static constexpr float MaxSwimOutS = 120;

    // Takes every fish of the list into the pool (recording its type), parks it, announces the
    // empty sea and makes the first placement.
    void Start(GameRozIz& world, std::vector<RozIzObject*>& allFish) override;
    // A placement when PlaceInterval has passed (strictly) while placing; once ending, the end
    // when no placed fish is left (or MaxSwimOutS has passed).
    void Update(float delta) override;
    [[nodiscard]] bool IsEnd() const override { return end; }

    // A placed fish left the World area (its onHitBound): back to the pool, its removal sent.
    void OnFishHitBound(RozIzObject& fish);
    // A placed fish was killed (its onDie): back to the pool; the kill was reported already.
    void OnFishDie(RozIzObject& fish);

    // Fish waiting to be placed, in placing order.
    [[nodiscard]] const std::deque<RozIzObject*>& Pool() const { return pool; }
    // Fish placed and still swimming for the wave.
    [[nodiscard]] const std::vector<RozIzObject*>& Actives() const { return actives; }
    // Placements counted so far: -1 before the first Start.
    [[nodiscard]] std::int32_t PlaceCount() const { return placeCount; }
    // No more placements; the wave ends when no placed fish is left.
    [[nodiscard]] bool IsEnding() const { return ending; }

protected:
    // placeInterval in seconds; placing ends once placementLimit placements were counted;
    // every placed fish swims placedMoveCount + 1 straight ticks first.
    PlacingWave(float placeInterval, std::int32_t placementLimit, std::int32_t placedMoveCount);

    // The choreography of placement number `placement` (1 to the limit), made of PlaceOne.
    virtual void PlaceFormation(std::int32_t placement) = 0;
    // Places the pool's first fish as `type` at `position`, swimming with `velocity`, and
    // sends its update. False, placing nothing, when the pool is empty.
    bool PlaceOne(Config::FishType type, const Vector& position, const Vector& velocity);

private:
    // Counts the placement and places its formation.
    void placeFish();
    // A placed fish is back: into the pool and out of the actives; while ending also with its
    // former type and into the revive queue.
    void ReturnFish(RozIzObject& fish, bool sendRemoval);
    // The bound of an ending wave: every fish still placed is taken back as if it had left.
    void TakeBackPlacedFish();
    void doEnd();
    // Rebuilds a fish as the type it had when the wave took it.
    void RestoreOldType(RozIzObject& fish);

    const float placeInterval_;
    const std::int32_t placementLimit_;
    const std::int32_t placedMoveCount_;

    std::deque<RozIzObject*> pool;
    std::vector<RozIzObject*> actives;
    std::unordered_map<std::int32_t, Config::FishType> oldTypes;
    bool end = false;
    bool ending = false;
    std::int32_t placeCount = -1;
    // Seconds since the last placement.
    float PlaceIntervalCount = 0;
    // Seconds since the wave started ending.
    float swimOutTime_ = 0;
};

} // namespace RozIz::Libs
