/*
 * Holds the state and fish operations that the concrete waves build on. Start must run before
 * World or AllFish is used, as both only assert their pointer; derived waves therefore call this
 * Start first, then take fish out, announce the empty sea and later queue the dead for revival.
 */
#include "world/waves/AbstractWave.hpp"

#include "messaging/json/JSONObject.hpp"
#include "world/GameRozIz.hpp"
#include "world/RozIzObject.hpp"
#include "world/TimeUtil.hpp"

#include <cassert>

namespace RozIz::Libs {

void AbstractWave::Start(GameRozIz& world, std::vector<RozIzObject*>& allFish) {
    world_ = &world;
    allFish_ = &allFish;
    // An instance is started repeatedly, so the time of its previous run must not carry over.
    totalTime_ = 0;
}

void AbstractWave::Update(float delta) { totalTime_ += delta; }

GameRozIz& AbstractWave::World() const {
    assert(world_ != nullptr);
    return *world_;
}

std::vector<RozIzObject*>& AbstractWave::AllFish() const {
    assert(allFish_ != nullptr);
    return *allFish_;
}

void AbstractWave::TakeOut(RozIzObject& fish) {
    ClearCallbacks(fish);
    fish.Health = -1;
    fish.Remove();
}

void AbstractWave::ClearCallbacks(RozIzObject& fish) {
    fish.onHitBound = nullptr;
    fish.onDie = nullptr;
}

void AbstractWave::AnnounceEmptySea() const {
    if (!World().OnRemoveAllObject) {
        return;
    }
    auto json = Kestrum::JSONObject::Make();
    json->Add("time", TimeUtil::TimeStamp());
    World().OnRemoveAllObject(json);
}

void AbstractWave::QueueForRevival(RozIzObject& fish) const {
    fish.Health = -1;
    World().scheduleToRevive(fish, 0, -1);
}

} // namespace RozIz::Libs
