// A server table left running through many Playing → wave cycles at the server's 17 ms
// step: it never stalls, every fish stays in its area or is parked dead, and nothing grows.
#include "DefaultConfigTest.hpp"

#include "world/GameRozIz.hpp"
#include "world/SeededRandom.hpp"
#include "world/waves/PlacingWave.hpp"

#include <algorithm>
#include <set>

namespace RozIz::Libs {
namespace {

class ServerLongRun : public DefaultConfigTest {
protected:
    static constexpr float StepS = 0.017F;
    // The longest a wave may keep the world in NewWave: CrossOver's 30 placements 3 s apart,
    // then the bound on its fish swimming out, and a margin.
    static constexpr float LongestWaveS = 30 * 3 + PlacingWave::MaxSwimOutS + 10;

    // The base set-up runs first so that the values below are the ones left standing when the test
    // builds its world.
    void SetUp() override {
        DefaultConfigTest::SetUp();
        Config::PLAYING_WAVE_DURATION = 20;
        Config::WAITING_WAVE_DURATION = 5;
        Config::MaxIdleTimeS = 1e9F; // the seated player never idles out
    }

    [[nodiscard]] static bool Inside(const Vector& pos, float x, float y, float w, float h) {
        return pos.X >= x && pos.X <= x + w && pos.Y >= y && pos.Y <= y + h;
    }
};

TEST_F(ServerLongRun, CyclesThroughWavesWithoutStallingOrGrowing) {
    GameRozIz world(1, TableRoomType::Freedom, std::make_unique<SeededRandom>(5));
    world.startInit(1);
    ASSERT_NE(world.RegisterPlayer("p", 1'000'000'000), nullptr);
    ASSERT_EQ(world.WorldState, State::Playing);

    // Baselines are taken once the player is seated. Pooled and active bullets are summed because
    // a bullet may change list while the total has to stay the same.
    const std::size_t fishCount = world.allObjects.size();
    const std::size_t bulletCount = world.bulletPool.size() + world.activeBullets.size();
    const std::size_t mapSize = world.objectMap.size();
    std::vector<State> states;
    // Installed when the world is already Playing, so the list holds just the changes raised
    // during the loop.
    world.OnNewState = [&](const Kestrum::NodeRef& data) {
        states.push_back(static_cast<State>(data["state"]->AsInt()));
    };

    int wavesEnded = 0;
    float inNewWaveS = 0;
    std::set<const IWave*> wavesSeen;
    std::size_t longestDeadQueue = 0;
    // An upper limit of about 235,000 steps (4000 / 0.017); the loop stops sooner, at the eighth
    // finished wave.
    const int steps = static_cast<int>(4000.0F / StepS);
    for (int step = 0; step < steps && wavesEnded < 8; ++step) {
        const State before = world.WorldState;
        world.Update(StepS);
        if (world.currentWave != nullptr) {
            wavesSeen.insert(world.currentWave);
        }
        // An ended wave is seen as a change across one Update, which is why the state is saved
        // before the step.
        if (before == State::NewWave && world.WorldState == State::Playing) {
            ++wavesEnded;
        }
        // Measures one unbroken stay in NewWave: a step that ends in another state sets it back to
        // 0, so separate waves do not add up.
        inNewWaveS = world.WorldState == State::NewWave ? inNewWaveS + StepS : 0;
        ASSERT_LT(inNewWaveS, LongestWaveS) << "a wave must end";

        // Positions are scanned each 50th step, about 0.85 s of world time. Dead fish are skipped,
        // since they are parked and need not lie in the area.
        if (step % 50 == 0) {
            for (const RozIzObject* fish : world.allObjects) {
                if (fish->Health > 0) {
                    ASSERT_TRUE(
                        Inside(fish->Pos, Config::OutWorldX, Config::OutWorldY, Config::OutWorldW, Config::OutWorldH))
                        << "fish " << fish->ID << " at " << fish->Pos.X << "," << fish->Pos.Y;
                }
            }
        }
        // The peak is kept because a long queue in mid-run could have drained again by the end.
        longestDeadQueue = std::max(longestDeadQueue, world.deadFish.size());
        ASSERT_EQ(world.allObjects.size(), fishCount);
        ASSERT_EQ(world.objectMap.size(), mapSize);
        ASSERT_EQ(world.bulletPool.size() + world.activeBullets.size(), bulletCount);
    }
    EXPECT_EQ(wavesEnded, 8) << "every state of the cycle is reached again and again";
    EXPECT_GE(wavesSeen.size(), 2U) << "the waves are picked from the library";
    // The bound leaves room for two entries per normal fish and one per special fish: 100 and 5
    // would allow 205.
    EXPECT_LE(longestDeadQueue, 2 * fishCount + world.allSpecialObjects.size());
    EXPECT_NE(std::find(states.begin(), states.end(), State::WaitingForNewWave), states.end());
    const auto alive = std::count_if(world.allObjects.begin(), world.allObjects.end(),
                                     [](const RozIzObject* fish) { return fish->Health > 0; });
    EXPECT_GT(alive, 0) << "revival brings the sea back";
}

} // namespace
} // namespace RozIz::Libs
