// The crossing lanes: where and as what each of the thirty placements enters, the big
// mermaids of placements 5, 15 and 25, and the end of placing after the thirtieth.
#include "WaveTest.hpp"

#include "world/RozIzObject.hpp"
#include "world/waves/CrossOverWave.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RozIz::Libs {
namespace {

using Kind = Config::FishType;
using CrossOverWaveTest = WaveTest;

struct Entry {
    Kind type;
    Vector pos;
    Vector v;
};

// What placement p sends, from the configuration.
std::vector<Entry> ExpectedPlacement(int p) {
    // PlaceFish is a cycle of four entries that is read from entry 1: placement 1 takes entry 1,
    // placement 4 takes entry 0 and placement 5 is back at entry 1.
    const Kind type = CrossOverWave::PlaceFish[static_cast<std::size_t>(p % 4)];
    const float q = Config::ScreenH / 4;
    const float right = Config::WorldX + Config::WorldW;
    const float top = Config::WorldY + Config::WorldH;
    const Vector left(-Config::MIN_SPEED, 0);
    const Vector down(0, -Config::MIN_SPEED);
    std::vector<Entry> entries{
        {type, {right, q}, left}, {type, {right, -q}, left}, {type, {q, top}, down}, {type, {-q, top}, down}};
    if (p == 5 || p == 15 || p == 25) {
        // The mermaid goes last because the test compares lanes by index. It enters at y = 0,
        // midway between the two lanes coming from the right.
        entries.push_back({Kind::MermaidBig, {right, 0}, left});
    }
    return entries;
}

TEST_F(CrossOverWaveTest, ThirtyPlacementsOfFourLanesWithBigMermaidsAtFiveFifteenAndTwentyFive) {
    // Enough fish that the pool never runs dry.
    MakeWorld(130);
    CrossOverWave wave;
    StartWave(wave);
    std::size_t seen = 0;
    for (int p = 1; p <= CrossOverWave::Placements; ++p) {
        SCOPED_TRACE("placement " + std::to_string(p));
        // StartWave has already made the first placement, so time has to pass just for placements
        // 2 to 30. The extra StepS carries each update past the interval instead of landing
        // exactly on it.
        if (p > 1) {
            EXPECT_FALSE(wave.IsEnding());
            wave.Update(CrossOverWave::PlaceInterval + StepS);
        }
        ASSERT_EQ(wave.PlaceCount(), p);
        const std::vector<Entry> expected = ExpectedPlacement(p);
        ASSERT_EQ(wave.Actives().size(), seen + expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("lane " + std::to_string(i));
            // New fish are appended, so this placement starts at index seen. That holds while the
            // earlier fish all stay active; one leaving would shift the offsets.
            const RozIzObject& fish = *wave.Actives()[seen + i];
            EXPECT_EQ(fish.Type, expected[i].type);
            EXPECT_EQ(fish.Pos.X, expected[i].pos.X);
            EXPECT_EQ(fish.Pos.Y, expected[i].pos.Y);
            EXPECT_EQ(fish.V.X, expected[i].v.X);
            EXPECT_EQ(fish.V.Y, expected[i].v.Y);
            EXPECT_EQ(fish.MoveCount, CrossOverWave::PlacedMoveCount);
        }
        seen += expected.size();
    }
    EXPECT_TRUE(wave.IsEnding());
    // One more interval must change nothing: 30 x 4 lane fish and 3 mermaids make 123 active, and
    // 130 - 123 leaves 7 in the pool.
    wave.Update(CrossOverWave::PlaceInterval + StepS);
    EXPECT_EQ(wave.PlaceCount(), 30);
    EXPECT_EQ(wave.Actives().size(), 123U) << "nothing placed after the thirtieth";
    EXPECT_EQ(wave.Pool().size(), 7U);
}

} // namespace
} // namespace RozIz::Libs
