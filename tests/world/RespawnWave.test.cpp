// The plain wave and the wave library: the respawn wave parks the sea, ends at its first
// step and queues every fish for revival with its own type; a server world holds one wave of
// each kind in pick order, a client world none.
#include "WaveTest.hpp"

#include "world/RozIzObject.hpp"
#include "world/SeededRandom.hpp"
#include "world/waves/CrossOverWave.hpp"
#include "world/waves/HorizontalProtectionWave.hpp"
#include "world/waves/RespawnWave.hpp"
#include "world/waves/RoundOutWave.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace RozIz::Libs {
namespace {

using RespawnWaveTest = WaveTest;

TEST_F(RespawnWaveTest, EndsAtItsFirstStepWithEveryFishQueuedAsItWas) {
    MakeWorld(20);
    RespawnWave wave;
    StartWave(wave);
    EXPECT_EQ(emptySeaAnnouncements, 1);
    EXPECT_FALSE(wave.IsEnd());
    for (const RozIzObject* fish : Fish()) {
        EXPECT_EQ(fish->Health, -1);
        EXPECT_EQ(fish->Pos.X, 2000) << "parked";
    }
    EXPECT_TRUE(World().deadFish.empty()) << "nothing queued before the step";

    wave.Update(StepS);
    ASSERT_TRUE(wave.IsEnd());
    ASSERT_EQ(World().deadFish.size(), Fish().size());
    auto queued = World().deadFish.begin();
    for (const RozIzObject* fish : Fish()) {
        SCOPED_TRACE("fish " + std::to_string(fish->ID));
        EXPECT_EQ(*queued++, fish) << "in list order";
        EXPECT_EQ(fish->Type, TypeBeforeWave(*fish));
        EXPECT_EQ(fish->reviveValue, 0);
        EXPECT_EQ(fish->reviveHealth, -1) << "full health";
        EXPECT_FALSE(HasWaveCallbacks(*fish));
    }
    wave.Update(StepS);
    EXPECT_EQ(World().deadFish.size(), Fish().size()) << "queued once";
}

TEST(WaveLibraryTest, AServerWorldHoldsOneWaveOfEachKindInPickOrder) {
    const GameRozIz server(1, TableRoomType::Freedom, std::make_unique<SeededRandom>(3));
    ASSERT_EQ(server.waveLibrary.size(), 4U);
    EXPECT_NE(dynamic_cast<CrossOverWave*>(server.waveLibrary[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<RespawnWave*>(server.waveLibrary[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<RoundOutWave*>(server.waveLibrary[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<HorizontalProtectionWave*>(server.waveLibrary[3].get()), nullptr);

    const GameRozIz client(-1, TableRoomType::Freedom, std::make_unique<SeededRandom>(3));
    EXPECT_TRUE(client.waveLibrary.empty());
}

} // namespace
} // namespace RozIz::Libs
