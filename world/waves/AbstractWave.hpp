#pragma once

#include "world/waves/IWave.hpp"

#include <vector>

namespace RozIz::Libs {

// What every wave shares: the world and its normal fish list taken at Start, the time since
// Start, and the few fish operations of taking over and handing back the sea.
//
// The wave keeps pointers to the world and to its list (not a copy) from Start on; both
// outlive it, since the world owns its waves. Update before the first Start is a programmer
// error. Server world step only.
class AbstractWave : public IWave {
public:
    void Start(GameRozIz& world, std::vector<RozIzObject*>& allFish) override;
    // Counts the time; a wave adds its own step.
    void Update(float delta) override;

    // Seconds since Start.
    [[nodiscard]] float TotalTime() const { return totalTime_; }

protected:
    AbstractWave() = default;

    [[nodiscard]] GameRozIz& World() const;
    // The world's normal fish list given to Start.
    [[nodiscard]] std::vector<RozIzObject*>& AllFish() const;

    // Takes a fish out of the sea for the wave: dead (-1) and parked far outside. Callbacks
    // an unfinished earlier wave left on it are dropped first, so no wave takes it twice.
    static void TakeOut(RozIzObject& fish);
    static void ClearCallbacks(RozIzObject& fish);
    // The sea is empty now: the world's OnRemoveAllObject {"time": now, ms}, when set.
    void AnnounceEmptySea() const;
    // Gives a dead fish back to the world's revive queue: -1 health, to come back with value
    // 0 and full health.
    void QueueForRevival(RozIzObject& fish) const;

private:
    GameRozIz* world_ = nullptr;
    std::vector<RozIzObject*>* allFish_ = nullptr;
    float totalTime_ = 0;
};

} // namespace RozIz::Libs
