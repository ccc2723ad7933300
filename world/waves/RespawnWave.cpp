/*
 * Empties the sea in Start and leaves the refilling to the first Update, which sets the end flag
 * and queues the dead fish. Later updates only count time until Start resets the flag.
 */
#include "world/waves/RespawnWave.hpp"

#include "world/RozIzObject.hpp"

namespace RozIz::Libs {

void RespawnWave::Start(GameRozIz& world, std::vector<RozIzObject*>& allFish) {
    AbstractWave::Start(world, allFish);
    end = false;
    for (RozIzObject* fish : allFish) {
        TakeOut(*fish);
    }
    AnnounceEmptySea();
}

void RespawnWave::Update(float delta) {
    AbstractWave::Update(delta);
    if (end) {
        return;
    }
    end = true;
    for (RozIzObject* fish : AllFish()) {
        ClearCallbacks(*fish);
        if (fish->Health <= 0) {
            QueueForRevival(*fish);
        }
    }
}

} // namespace RozIz::Libs
