// The ring wave: its start, its rings from a pool that runs dry, and what happens to a fish
// that is killed or leaves while the wave is still placing and once it is ending.
#include "WaveTest.hpp"

#include "world/RozIzObject.hpp"
#include "world/waves/RoundOutWave.hpp"

#include <gtest/gtest.h>

#include <string>

namespace RozIz::Libs {
namespace {

using Kind = Config::FishType;

// Drives the wave by hand instead of through the world's step: the helpers advance its clock or
// make a single fish leave or die. The wave is a member, so a test can start the same object more
// than once.
class RoundOutWaveTest : public WaveTest {
protected:
    // One step longer than the interval: the next placement.
    void NextPlacement() { wave.Update(RoundOutWave::PlaceInterval + StepS); }

    // Swims a placed fish out over the World area's left edge and lets it notice.
    static void SwimOut(RozIzObject& fish) {
        // One unit past the edge and heading outward. CheckBound is called directly with no
        // movement before it, so Pos.X remains exactly WorldX - 1, a value the tests compare
        // later.
        fish.Pos.Set(Config::WorldX - 1, 0);
        fish.V.Set(-Config::MIN_SPEED, 0);
        fish.CheckBound(Config::WorldX, Config::WorldY, Config::WorldW, Config::WorldH);
    }

    // As the world's kill does it.
    static void Kill(RozIzObject& fish) {
        // Deliberately not -1: when a test later reads -1, that value must have been written
        // during removal and not left over from here.
        fish.Health = -5;
        fish.Remove();
    }

    RoundOutWave wave;
};

TEST_F(RoundOutWaveTest, StartParksTheSeaAndSendsARingFromTheCentre) {
    MakeWorld(25);
    StartWave(wave);
    EXPECT_EQ(emptySeaAnnouncements, 1);
    EXPECT_EQ(wave.PlaceCount(), 1);
    ASSERT_EQ(wave.Actives().size(), 10U);
    ASSERT_EQ(updates.size(), 10U) << "each placed fish is sent";
    float heading = 0;
    for (std::size_t k = 0; k < wave.Actives().size(); ++k) {
        SCOPED_TRACE("fish " + std::to_string(k));
        const RozIzObject& fish = *wave.Actives()[k];
        Vector velocity(Config::MIN_SPEED, 0);
        velocity.Rotate(heading);
        // The heading is summed step by step, because k * RingStepRad could round differently and
        // the velocities are compared for exact equality.
        heading += RoundOutWave::RingStepRad;
        EXPECT_EQ(fish.Type, Kind::PufferFish);
        EXPECT_EQ(fish.Pos.X, 0);
        EXPECT_EQ(fish.Pos.Y, 0);
        EXPECT_EQ(fish.V.X, velocity.X);
        EXPECT_EQ(fish.V.Y, velocity.Y);
        EXPECT_EQ(fish.MoveType, Config::MoveType::Straight);
        EXPECT_EQ(fish.MoveCount, RoundOutWave::PlacedMoveCount);
        EXPECT_EQ(fish.TurnTimeS, Config::TURN_TIME);
        EXPECT_EQ(fish.Value, 0);
        EXPECT_EQ(fish.Health, fish.MaxHealth);
        EXPECT_TRUE(fish.onHitBound && fish.onDie);
        EXPECT_EQ(updates[k].id, fish.ID);
        EXPECT_EQ(updates[k].type, Kind::PufferFish);
        EXPECT_EQ(updates[k].v.X, velocity.X);
    }
    // Starting already counts as the first placement, so 10 of the 25 fish swim and the other 15
    // wait here.
    for (const RozIzObject* fish : wave.Pool()) {
        EXPECT_EQ(fish->Health, -1);
        EXPECT_EQ(fish->Pos.X, 2000) << "parked";
    }
    EXPECT_TRUE(World().deadFish.empty()) << "the wave keeps its fish";
}

TEST_F(RoundOutWaveTest, TwentyFiveFishMakeRingsOfTenTenAndFiveThenNothing) {
    MakeWorld(25);
    StartWave(wave);
    // Exactly one interval is not enough. The next call brings the total past two intervals, yet
    // only a single ring may follow.
    wave.Update(RoundOutWave::PlaceInterval);
    EXPECT_EQ(wave.PlaceCount(), 1) << "the interval must be exceeded";

    struct Ring {
        Kind type;
        std::size_t size;
    };
    // Ten fish went out at the start, so the pool runs dry at the third placement: 10 + 10 + 5 =
    // 25. The last three placements find no fish but still count, and it is the sixth that turns
    // the wave to ending.
    const Ring later[] = {{Kind::FlyingFish, 10},
                          {Kind::LightenFish, 5},
                          {Kind::MermaidSmall, 0},
                          {Kind::Mermaid, 0},
                          {Kind::SeaFish, 0}};
    std::size_t placed = 10;
    for (const Ring& ring : later) {
        SCOPED_TRACE("placement " + std::to_string(wave.PlaceCount() + 1));
        EXPECT_FALSE(wave.IsEnding());
        NextPlacement();
        ASSERT_EQ(wave.Actives().size(), placed + ring.size);
        // New fish are appended to Actives, so the indexes from the old count onward are exactly
        // the latest ring.
        for (std::size_t i = placed; i < wave.Actives().size(); ++i) {
            EXPECT_EQ(wave.Actives()[i]->Type, ring.type);
        }
        placed += ring.size;
    }
    EXPECT_EQ(wave.PlaceCount(), 6);
    EXPECT_TRUE(wave.IsEnding());
    NextPlacement();
    EXPECT_EQ(wave.PlaceCount(), 6) << "no placement once ending";
    EXPECT_FALSE(wave.IsEnd()) << "25 fish still swim for the wave";
}

TEST_F(RoundOutWaveTest, AFishKilledOrLeftWhilePlacingIsPlacedAgainAsTheNextType) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "left");
        // The second round restarts the same wave while ten fish of the first are still active.
        // StartWave has to forget them, or the counts below would be wrong.
        MakeWorld(10);
        removals.clear();
        StartWave(wave);
        // With ten fish the first ring empties the pool, so the fish that returns is the only
        // candidate for the next placement.
        ASSERT_TRUE(wave.Pool().empty());
        // The reference is bound to the fish and not to its slot in Actives, so it stays valid
        // once the wave drops the entry.
        RozIzObject& fish = *wave.Actives()[3];
        if (killed) {
            Kill(fish);
        } else {
            SwimOut(fish);
        }
        EXPECT_EQ(fish.Health, -1);
        EXPECT_FALSE(HasWaveCallbacks(fish));
        EXPECT_EQ(fish.Type, Kind::PufferFish) << "keeps the wave's type while placing";
        EXPECT_EQ(wave.Actives().size(), 9U);
        ASSERT_EQ(wave.Pool().size(), 1U);
        EXPECT_EQ(wave.Pool().front(), &fish);
        EXPECT_EQ(TimesQueued(fish), 0) << "not handed back while placing";
        ASSERT_EQ(removals.size(), killed ? 0U : 1U) << "a kill was reported by the world";
        if (!killed) {
            EXPECT_EQ(removals[0].id, fish.ID);
            EXPECT_EQ(removals[0].playerId, "");
            EXPECT_EQ(fish.Pos.X, Config::WorldX - 1) << "stays where it left";
        }

        NextPlacement();
        EXPECT_EQ(fish.Type, Kind::FlyingFish);
        EXPECT_EQ(fish.Health, fish.MaxHealth);
        EXPECT_EQ(fish.Pos.X, 0);
        EXPECT_TRUE(fish.onHitBound && fish.onDie);
        EXPECT_EQ(wave.Actives().size(), 10U);
        EXPECT_TRUE(wave.Pool().empty());
    }
}

TEST_F(RoundOutWaveTest, OnceEndingAReturningFishIsHandedBackWithItsOwnType) {
    MakeWorld(10);
    StartWave(wave);
    // All ten fish left with the first ring, so these placements are empty and only run the count
    // up to its end.
    while (!wave.IsEnding()) {
        NextPlacement();
    }
    // Both references are taken before either fish goes. Removing the first shifts the list, and
    // index 1 would then name a different fish.
    RozIzObject& leaving = *wave.Actives()[0];
    RozIzObject& killed = *wave.Actives()[1];
    SwimOut(leaving);
    Kill(killed);
    for (const RozIzObject* fish : {&leaving, &killed}) {
        EXPECT_EQ(fish->Type, TypeBeforeWave(*fish));
        EXPECT_EQ(fish->Health, -1);
        EXPECT_EQ(TimesQueued(*fish), 1);
        EXPECT_EQ(fish->reviveValue, 0);
        EXPECT_EQ(fish->reviveHealth, -1);
    }
    // Only the fish that swam out is announced by the wave; the killed one adds no second entry.
    ASSERT_EQ(removals.size(), 1U);
    EXPECT_EQ(removals[0].id, leaving.ID);
    EXPECT_EQ(leaving.Pos.X, Config::WorldX - 1) << "stays where it left";

    wave.Update(StepS);
    EXPECT_FALSE(wave.IsEnd()) << "eight placed fish still swim";
    // Each kill makes the wave drop that fish from Actives, so front() is a new fish every time;
    // the loop ends only because of this.
    while (!wave.Actives().empty()) {
        Kill(*wave.Actives().front());
    }
    EXPECT_FALSE(wave.IsEnd()) << "the end comes with the next step";
    // Emptying the list does not end the wave by itself; the check is made in Update, so one more
    // step is needed.
    wave.Update(StepS);
    EXPECT_TRUE(wave.IsEnd());
    for (const RozIzObject* fish : Fish()) {
        EXPECT_EQ(fish->Type, TypeBeforeWave(*fish));
        EXPECT_GE(TimesQueued(*fish), 1);
    }
}

} // namespace
} // namespace RozIz::Libs
