// The escorted big mermaid: the formation's size from the mermaid's record (the 20 added only
// when the record is not wider than high), the ellipse of sixteen escorts and the mermaid in
// its centre, for both orientations of the record.
#include "WaveTest.hpp"

#include "world/RozIzObject.hpp"
#include "world/waves/HorizontalProtectionWave.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace RozIz::Libs {
namespace {

using Kind = Config::FishType;

struct MermaidRecord {
    float width;
    float height;
    float size;
};

void PrintTo(const MermaidRecord& record, std::ostream* out) { *out << record.width << " x " << record.height; }

class HorizontalProtectionWaveTest : public WaveTest, public ::testing::WithParamInterface<MermaidRecord> {
protected:
    void SetUp() override {
        WaveTest::SetUp();
        // The whole table goes back, so the other kinds keep their records.
        const Kestrum::NodeRef config = Config::ToJson();
        const Kestrum::NodeRef mermaid = config["FishPhysicalData"]["MermaidBig"];
        mermaid->Add("Width", GetParam().width);
        mermaid->Add("Height", GetParam().height);
        ApplyConfig(config);
    }
};

TEST_P(HorizontalProtectionWaveTest, SixteenEscortsOnTheEllipseAroundTheBigMermaid) {
    MakeWorld(20);
    HorizontalProtectionWave wave;
    StartWave(wave);
    ASSERT_EQ(wave.Actives().size(), 17U);

    const float size = GetParam().size;
    const float cx = size + Config::ScreenX + Config::ScreenW;
    const float a = size * 4 / 5;
    const float b = size * 3 / 5;
    const RozIzObject& first = *wave.Actives()[0];
    EXPECT_FLOAT_EQ(first.Pos.X, cx + a);
    EXPECT_NEAR(first.Pos.Y, 0, 1e-4);
    const RozIzObject& top = *wave.Actives()[4];
    EXPECT_NEAR(top.Pos.X, cx, 1e-2) << "a quarter turn on";
    EXPECT_NEAR(top.Pos.Y, b, 1e-2);
    for (int k = 0; k < HorizontalProtectionWave::Escorts; ++k) {
        SCOPED_TRACE("escort " + std::to_string(k));
        const RozIzObject& escort = *wave.Actives()[static_cast<std::size_t>(k)];
        const double x = (escort.Pos.X - cx) / a;
        const double y = escort.Pos.Y / b;
        EXPECT_NEAR(x * x + y * y, 1, 1e-4) << "on the ellipse";
        double angle = std::atan2(y * b, x * a);
        angle += angle < -1e-3 ? 2 * std::numbers::pi : 0;
        EXPECT_NEAR(angle, k * 0.3927, 1e-3);
        EXPECT_EQ(escort.Type, Kind::PufferFish);
        EXPECT_EQ(escort.V.X, -Config::MIN_SPEED);
        EXPECT_EQ(escort.V.Y, 0);
    }
    const RozIzObject& mermaid = *wave.Actives()[16];
    EXPECT_EQ(mermaid.Type, Kind::MermaidBig);
    EXPECT_FLOAT_EQ(mermaid.Pos.X, cx);
    EXPECT_EQ(mermaid.Pos.Y, 0);
    EXPECT_EQ(mermaid.V.X, -Config::MIN_SPEED);
    EXPECT_EQ(mermaid.MoveCount, HorizontalProtectionWave::PlacedMoveCount);
}

INSTANTIATE_TEST_SUITE_P(Records, HorizontalProtectionWaveTest,
                         ::testing::Values(MermaidRecord{100, 88, 100}, MermaidRecord{88, 100, 120},
                                           MermaidRecord{100, 100, 120}),
                         [](const ::testing::TestParamInfo<MermaidRecord>& record) {
                             return std::to_string(static_cast<int>(record.param.width)) + "x" +
                                    std::to_string(static_cast<int>(record.param.height));
                         });

using HorizontalProtectionPoolTest = WaveTest;

TEST_F(HorizontalProtectionPoolTest, APoolThatRunsDryOnTheEscortsPlacesNoMermaid) {
    MakeWorld(10);
    HorizontalProtectionWave wave;
    StartWave(wave);
    ASSERT_EQ(wave.Actives().size(), 10U);
    for (const RozIzObject* fish : wave.Actives()) {
        EXPECT_EQ(fish->Type, Kind::PufferFish);
    }
}

} // namespace
} // namespace RozIz::Libs
