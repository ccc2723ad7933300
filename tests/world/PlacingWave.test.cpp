// What the three placing waves share, driven through the world's step at 17 ms: they end by
// themselves once their fish swam out, hand every fish back with its former type, end within
// their bound when the fish never leave, and start again after an end.
#include "WaveTest.hpp"

#include "world/RozIzObject.hpp"
#include "world/waves/CrossOverWave.hpp"
#include "world/waves/HorizontalProtectionWave.hpp"
#include "world/waves/RoundOutWave.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>

namespace RozIz::Libs {
namespace {

struct WaveKind {
    std::string name;
    std::function<std::unique_ptr<PlacingWave>()> make;
    float placeInterval;
    int placements;
};

void PrintTo(const WaveKind& kind, std::ostream* out) { *out << kind.name; }

template <class Wave>
WaveKind KindOf(std::string name) {
    return {std::move(name), [] { return std::make_unique<Wave>(); }, Wave::PlaceInterval, Wave::Placements};
}

class PlacingWaveTest : public WaveTest, public ::testing::WithParamInterface<WaveKind> {
protected:
    // The wave's last placement falls this long after its start (a few steps' rounding aside);
    // its bound cannot act before MaxSwimOutS more.
    [[nodiscard]] static float LastPlacementS() {
        return GetParam().placeInterval * static_cast<float>(GetParam().placements - 1);
    }

    // Every fish is out of the wave, dead, of the type it had before and in the revive queue.
    void ExpectEverythingHandedBack(const PlacingWave& wave) {
        EXPECT_TRUE(wave.Pool().empty());
        EXPECT_TRUE(wave.Actives().empty());
        for (const RozIzObject* fish : Fish()) {
            SCOPED_TRACE("fish " + std::to_string(fish->ID));
            EXPECT_FALSE(HasWaveCallbacks(*fish));
            EXPECT_EQ(fish->Health, -1);
            EXPECT_EQ(fish->Type, TypeBeforeWave(*fish));
            EXPECT_GE(TimesQueued(*fish), 1);
            EXPECT_EQ(fish->reviveValue, 0);
            EXPECT_EQ(fish->reviveHealth, -1) << "comes back at full health";
        }
    }
};

TEST_P(PlacingWaveTest, EndsOnceItsFishSwamOutAndHandsEveryFishBack) {
    MakeWorld(100);
    const std::unique_ptr<PlacingWave> wave = GetParam().make();
    StartWave(*wave);
    bool alwaysInside = true;
    while (!wave->IsEnd() && wave->TotalTime() < LastPlacementS() + 2 * PlacingWave::MaxSwimOutS) {
        Step(*wave);
        for (const RozIzObject* fish : Fish()) {
            alwaysInside = alwaysInside && (fish->Health <= 0 || InsideWorldArea(fish->Pos));
        }
    }
    ASSERT_TRUE(wave->IsEnd());
    EXPECT_LT(wave->TotalTime(), LastPlacementS() + PlacingWave::MaxSwimOutS) << "ended by its fish, not its bound";
    EXPECT_TRUE(alwaysInside) << "a fish that crossed the World area left the wave at once";
    ExpectEverythingHandedBack(*wave);
    EXPECT_EQ(emptySeaAnnouncements, 1);
}

TEST_P(PlacingWaveTest, FishThatNeverLeaveAreTakenBackAtTheBound) {
    // Nothing moves: no placed fish can ever leave.
    Config::MIN_SPEED = 0;
    Config::MAX_VARY_SPEED = 0;
    MakeWorld(20);
    const std::unique_ptr<PlacingWave> wave = GetParam().make();
    StartWave(*wave);
    const float bound = LastPlacementS() + PlacingWave::MaxSwimOutS;
    ASSERT_FALSE(RunToEnd(*wave, bound - 1));
    ASSERT_TRUE(wave->IsEnding());
    const std::vector<RozIzObject*> placed = wave->Actives();
    ASSERT_EQ(placed.size(), 20U) << "every fish was placed";
    EXPECT_TRUE(removals.empty());

    ASSERT_TRUE(RunToEnd(*wave, 2));
    EXPECT_GT(wave->TotalTime(), bound);
    ExpectEverythingHandedBack(*wave);
    std::set<std::int32_t> removed;
    for (const FishRemoval& removal : removals) {
        EXPECT_EQ(removal.playerId, "") << "taken back, not killed";
        removed.insert(removal.id);
    }
    EXPECT_EQ(removals.size(), placed.size());
    for (const RozIzObject* fish : placed) {
        EXPECT_TRUE(removed.contains(fish->ID));
        EXPECT_EQ(fish->Pos.X, 2000) << "parked out of the sea";
        EXPECT_EQ(fish->Pos.Y, 2000);
    }
}

TEST_P(PlacingWaveTest, StartsAgainAfterItsEnd) {
    Config::MIN_SPEED = 0;
    Config::MAX_VARY_SPEED = 0;
    MakeWorld(20);
    const std::unique_ptr<PlacingWave> wave = GetParam().make();
    StartWave(*wave);
    ASSERT_TRUE(RunToEnd(*wave, LastPlacementS() + PlacingWave::MaxSwimOutS + 2));

    StartWave(*wave);
    EXPECT_FALSE(wave->IsEnd());
    EXPECT_FALSE(wave->IsEnding());
    EXPECT_EQ(wave->PlaceCount(), 1);
    EXPECT_EQ(wave->TotalTime(), 0);
    EXPECT_FALSE(wave->Actives().empty());
    EXPECT_EQ(wave->Actives().size() + wave->Pool().size(), Fish().size()) << "each fish once";
    EXPECT_EQ(emptySeaAnnouncements, 2);
}

INSTANTIATE_TEST_SUITE_P(Waves, PlacingWaveTest,
                         ::testing::Values(KindOf<RoundOutWave>("RoundOut"), KindOf<CrossOverWave>("CrossOver"),
                                           KindOf<HorizontalProtectionWave>("HorizontalProtection")),
                         [](const ::testing::TestParamInfo<WaveKind>& kind) { return kind.param.name; });

} // namespace
} // namespace RozIz::Libs
