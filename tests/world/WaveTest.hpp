#pragma once

#include "DefaultConfigTest.hpp"

#include "world/GameRozIz.hpp"
#include "world/Vector.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace RozIz::Libs {

// A seeded server world whose normal fish a wave takes over, the world's fish events as they
// were raised, and a step in the world's own order: the wave first, then every live normal
// fish moved and checked against the World area.
class WaveTest : public DefaultConfigTest {
protected:
    // The world's server step.
    static constexpr float StepS = 0.017F;

    // One OnUpdateObject as the phone would read it.
    struct FishUpdate {
        std::int32_t id = 0;
        Config::FishType type = Config::FishType::Basic;
        Vector pos;
        Vector v;
    };
    // One OnObjectDie.
    struct FishRemoval {
        std::int32_t id = 0;
        std::string playerId;
    };

    // A server world at room 1 with `fishCount` normal fish and its events recorded; the
    // configuration is read now, so change it before.
    void MakeWorld(int fishCount, std::uint32_t seed = 11);
    // Starts the wave as the world's new-wave set-up does: an empty revive queue, NewWave,
    // then Start with the world's own normal fish list. The types the fish had are kept.
    void StartWave(IWave& wave);
    void Step(IWave& wave, float delta = StepS);
    // Steps until the wave ends, at most maxSeconds; true when it ended.
    bool RunToEnd(IWave& wave, float maxSeconds);

    [[nodiscard]] GameRozIz& World() { return *world_; }
    [[nodiscard]] std::vector<RozIzObject*>& Fish() { return world_->allObjects; }
    // How many times the fish sits in the world's revive queue.
    [[nodiscard]] int TimesQueued(const RozIzObject& fish) const;
    // The type a fish had when the wave started.
    [[nodiscard]] Config::FishType TypeBeforeWave(const RozIzObject& fish) const;
    [[nodiscard]] static bool HasWaveCallbacks(const RozIzObject& fish);
    // Inside [x, x + w] x [y, y + h] of the World area.
    [[nodiscard]] static bool InsideWorldArea(const Vector& pos);

    std::vector<FishUpdate> updates;
    std::vector<FishRemoval> removals;
    int emptySeaAnnouncements = 0;

private:
    std::unique_ptr<GameRozIz> world_;
    std::map<std::int32_t, Config::FishType> typesBeforeWave_;
};

} // namespace RozIz::Libs
