#include "platform/sdl/SdlFontMetrics.hpp"

#include "platform/sdl/OffscreenRenderer.hpp"
#include "tests/sdl/ImageProbe.hpp"
#include "tests/sdl/SharedFaces.hpp"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

using engine::Affine2;
using testing::TextRun;

const engine::FontMetrics& Metrics() { return testing::SharedFaces().Metrics(); }

TEST(SdlFontMetricsTest, AdvancesScaleLinearlyAndFollowTheFace) {
    const float at10 = Metrics().Measure("Người chơi", 10, false);
    EXPECT_GT(at10, 30.0f);
    EXPECT_FLOAT_EQ(Metrics().Measure("Người chơi", 40, false), 4 * at10);
    EXPECT_GT(Metrics().Measure("Người chơi", 10, true), at10);
    EXPECT_GT(Metrics().Advance(U'W', 20, false), Metrics().Advance(U'i', 20, false));
    EXPECT_FLOAT_EQ(Metrics().Advance(U'\t', 20, false), 40.0f);
    EXPECT_EQ(Metrics().Advance(U'\n', 20, false), 0.0f);
    EXPECT_GT(Metrics().Advance(U'♠', 20, false), 0.0f);
    EXPECT_NEAR(Metrics().LineHeight(100), 116.4f, 2.0f); // DejaVu Sans: ascent + descent 1.164 em
    EXPECT_GT(Metrics().Ascent(20), 3 * Metrics().Descent(20));
}

// What layout measured is what the renderer draws: the ink of a run spans its measured
// width (the samples start and end with letters whose side bearings are nearly zero), at
// sizes where hinting and rounding would show any drift.
TEST(SdlFontMetricsTest, DrawnWidthIsTheMeasuredWidth) {
    struct Sample {
        const char* text;
        float size;
        bool bold;
    };
    const Sample samples[] = {
        {"AVATAR", 12, false},
        {"Anh Trần Ngọc Vũ đã thắng 1.250.000 VÀ", 14, false},
        {"Anh Trần Ngọc Vũ đã thắng 1.250.000 VÀ", 23.5f, true},
        {"Xếp hạng tuần ♠♥♦♣ TA", 37, false},
        {"AWAY", 90, true},
    };
    auto renderer = std::make_unique<OffscreenRenderer>(1000, 160, testing::SharedFaces());
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.text);
        SCOPED_TRACE(sample.size);
        const float width = Metrics().Measure(sample.text, sample.size, sample.bold);
        engine::DrawList list;
        list.AddText(sample.text, TextRun(sample.size, Affine2::Translation(10, 120), sample.bold));
        renderer->Render(list);
        const auto box = testing::InkBox(renderer->Image());
        ASSERT_TRUE(box.has_value());
        EXPECT_NEAR(static_cast<float>(box->Width()), width, 2.0f + 0.02f * sample.size);
        EXPECT_NEAR(static_cast<float>(box->left), 10.0f, 1.0f + 0.03f * sample.size);
    }
}

// A run drawn in two pieces, the second at the first's measured width, is the run drawn whole.
TEST(SdlFontMetricsTest, ARunSplitAtItsMeasuredWidthDrawsAsTheWholeRun) {
    auto renderer = std::make_unique<OffscreenRenderer>(600, 60, testing::SharedFaces());
    const std::string head = "Số dư: ";
    const std::string tail = "12.345.678 xu";
    engine::DrawList whole;
    whole.AddText(head + tail, TextRun(19, Affine2::Translation(5.25f, 40)));
    renderer->Render(whole);
    const Picture one = renderer->Image(); // a copy: the next frame draws over it

    engine::DrawList split;
    split.AddText(head, TextRun(19, Affine2::Translation(5.25f, 40)));
    split.AddText(tail, TextRun(19, Affine2::Translation(5.25f + Metrics().Measure(head, 19, false), 40)));
    renderer->Render(split);
    const Picture& two = renderer->Image();

    int different = 0;
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            different += testing::Near(PixelAt(one, x, y), PixelAt(two, x, y), 1) ? 0 : 1;
        }
    }
    EXPECT_EQ(different, 0);
}

} // namespace
} // namespace platform::sdl
