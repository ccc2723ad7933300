/*
 * Drives one wave by hand, without the world's own Update. MakeWorld builds the world and routes
 * its events into the recording members, StartWave gives the wave the world's own fish list, and
 * Step or RunToEnd then advances wave and fish together. MakeWorld must come first, since the
 * methods that reach the world dereference its pointer unchecked.
 */
#include "WaveTest.hpp"

#include "world/SeededRandom.hpp"

#include <algorithm>

namespace RozIz::Libs {

void WaveTest::MakeWorld(int fishCount, std::uint32_t seed) {
    Config::NUMBER_OF_OBJECTS = static_cast<float>(fishCount);
    world_ = std::make_unique<GameRozIz>(1, TableRoomType::Freedom, std::make_unique<SeededRandom>(seed));
    world_->startInit(1);
    world_->initFish();
    // The callbacks are hooked up after initFish, so fish events raised during set-up are not
    // recorded.
    world_->OnUpdateObject = [this](const Kestrum::NodeRef& fish) {
        updates.push_back({.id = fish["id"]->AsInt(),
                           .type = static_cast<Config::FishType>(fish["t"]->AsInt()),
                           .pos = Vector(fish["px"]->AsFloat(), fish["py"]->AsFloat()),
                           .v = Vector(fish["vx"]->AsFloat(), fish["vy"]->AsFloat())});
    };
    world_->OnObjectDie = [this](const Kestrum::NodeRef& removal) {
        removals.push_back({.id = removal["id"]->AsInt(), .playerId = removal["playerId"]->Value()});
    };
    world_->OnRemoveAllObject = [this](const Kestrum::NodeRef& event) {
        EXPECT_GT(event["time"]->AsLong(), 0);
        ++emptySeaAnnouncements;
    };
}

void WaveTest::StartWave(IWave& wave) {
    // Types are stored by fish ID before Start, because a wave may change them. Clearing first
    // drops the entries of an earlier wave.
    typesBeforeWave_.clear();
    for (const RozIzObject* fish : Fish()) {
        typesBeforeWave_[fish->ID] = fish->Type;
    }
    world_->deadFish.clear();
    world_->WorldState = State::NewWave;
    wave.Start(*world_, world_->allObjects);
}

void WaveTest::Step(IWave& wave, float delta) {
    wave.Update(delta);
    // When this update ended the wave, the fish are not moved for the rest of the step.
    if (wave.IsEnd()) {
        return;
    }
    // The count is fixed up front and each fish is fetched by index, so a list that grows during
    // an update breaks no iterator and its new entries wait for the next step.
    const std::size_t count = Fish().size();
    for (std::size_t i = 0; i < count; ++i) {
        RozIzObject& fish = *Fish()[i];
        if (fish.Health <= 0) {
            continue;
        }
        fish.Update(delta);
        fish.CheckBound(Config::WorldX, Config::WorldY, Config::WorldW, Config::WorldH);
    }
}

// The limit is in world time: 1 second allows 59 steps of 0.017. A wave that has already ended
// takes no step and gives true.
bool WaveTest::RunToEnd(IWave& wave, float maxSeconds) {
    for (float t = 0; t < maxSeconds && !wave.IsEnd(); t += StepS) {
        Step(wave);
    }
    return wave.IsEnd();
}

int WaveTest::TimesQueued(const RozIzObject& fish) const {
    return static_cast<int>(std::count(world_->deadFish.begin(), world_->deadFish.end(), &fish));
}

// A fish that was not in the list at StartWave makes at() throw std::out_of_range.
Config::FishType WaveTest::TypeBeforeWave(const RozIzObject& fish) const { return typesBeforeWave_.at(fish.ID); }

bool WaveTest::HasWaveCallbacks(const RozIzObject& fish) { return fish.onHitBound || fish.onDie; }

bool WaveTest::InsideWorldArea(const Vector& pos) {
    return pos.X >= Config::WorldX && pos.X <= Config::WorldX + Config::WorldW && pos.Y >= Config::WorldY &&
           pos.Y <= Config::WorldY + Config::WorldH;
}

} // namespace RozIz::Libs
