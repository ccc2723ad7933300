// GM.TweenTextValue: what a counting label shows, frame by frame.
#include "GMFixture.hpp"

#include "platform/engine/Objects.hpp"
#include "platform/ui/Text.hpp"

#include <limits>

namespace RozIz::client::testing {
namespace {

// Checks the text a counting label shows on each frame while GM's TweenTextValue routine runs.
// Count restarts the routine on one shared label, and NextTexts steps the engine and records the
// text after every frame. At 60 fps, entry n of that record is the text after n + 1 frames, so
// entry 59 stands for one second. The last two tests part the routine from its label and from its
// GM to show which of them it depends on.
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

class GMCountingTest : public GMTest {
protected:
    // One frame is run so that the GM has started before the first count.
    GMCountingTest() : gm(AddGM()), label(scene().CreateRoot("label").AddComponent<platform::ui::Text>()) { Frames(1); }

    void Count(std::int64_t from, std::int64_t to, float seconds, float delay = 0.0f, bool formatK = false) {
        gm.StopAllRoutines(); // one count at a time on the label
        // A marker that no count produces, so a test can tell an untouched label from a written
        // one.
        label.SetText("start");
        gm.StartRoutine(
            gm.TweenTextValue(platform::engine::Handle<platform::ui::Text>(label), from, to, seconds, delay, formatK));
    }
    // The label's text after each of the next frames at 60 fps.
    std::vector<std::string> NextTexts(int frames) {
        std::vector<std::string> texts;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            texts.push_back(label.text());
        }
        return texts;
    }

    GM& gm;
    platform::ui::Text& label;
};

TEST_F(GMCountingTest, ALongCountBlendsLinearlyForItsWholeTimeAndEndsOnTheFormattedTarget) {
    Count(0, 1000, 4.0f);
    const auto texts = NextTexts(241);
    // 1000 / 240 is 4.17, which rounds to 4 and is shown with at least two digits. Likewise entry
    // 238 is 239 / 240 of 1000, or 995.83, shown as 996.
    EXPECT_EQ(texts[0], "04"); // 1/240 of the way, rounded
    EXPECT_EQ(texts[59], "250");
    EXPECT_EQ(texts[119], "500");
    EXPECT_EQ(texts[179], "750");
    EXPECT_EQ(texts[238], "996");
    EXPECT_EQ(texts[239], "1,000") << "the frame that reaches 4 s shows the final text";
    EXPECT_EQ(texts[240], "1,000");
}

// The count lasts the given time for any length: under 1 s it does not stop early.
TEST_F(GMCountingTest, AShortCountAlsoBlendsOverItsWholeTime) {
    const struct {
        float seconds;
        int frames;
    } cases[] = {{0.5f, 30}, {0.2f, 12}, {0.1f, 6}, {1.0f, 60}, {2.5f, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Count(0, 1000, c.seconds);
        const auto texts = NextTexts(c.frames + 2);
        // Each frame count is even, so the half falls exactly on a frame: with 6 frames, entry 2
        // is the third frame, or 3 / 6 of 1000.
        EXPECT_EQ(texts[static_cast<std::size_t>(c.frames / 2 - 1)], "500") << "half way at half the time";
        EXPECT_NE(texts[static_cast<std::size_t>(c.frames - 2)], "1,000") << "still counting a frame before the end";
        EXPECT_EQ(texts[static_cast<std::size_t>(c.frames - 1)], "1,000");
    }
}

TEST_F(GMCountingTest, ADelayComesFirstAndAZeroTimeShowsTheTargetAtOnce) {
    Count(0, 1000, 1.0f, 0.5f);
    auto texts = NextTexts(30);
    // The delay takes 30 frames and the count starts from its end, so 30 further frames are half
    // of the one second and give 500.
    EXPECT_EQ(texts[29], "start") << "nothing during the delay";
    texts = NextTexts(30);
    EXPECT_EQ(texts[29], "500");

    Count(5, 1234, 0.0f);
    EXPECT_EQ(label.text(), "1,234") << "no time: the final text when the routine starts";
    // NaN fails every ordered comparison, so a test such as seconds <= 0 would not catch it. It
    // has to end up on the no-time path as well.
    Count(5, 1234, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(label.text(), "1,234");
    // A negative time still waits for its delay, 6 frames here, and then shows the target in the
    // very frame in which the delay ends.
    Count(5, 1234, -1.0f, 0.1f);
    texts = NextTexts(6);
    EXPECT_EQ(texts[4], "start");
    EXPECT_EQ(texts[5], "1,234");
}

TEST_F(GMCountingTest, AmountsAbove2To24AndNearTheLimitsKeepEveryDigit) {
    // A float cannot hold every integer above 2^24, such as 16,777,221, and near the limits even
    // doubles lie 1,024 apart. The start therefore has to stay an integer with only the offset
    // blended: Max - 100 plus 50 ends in 757. From Min to Max the distance itself overflows a
    // signed 64-bit value, and the middle is about zero.
    const struct {
        std::int64_t from;
        std::int64_t to;
        const char* half;
        const char* final;
    } cases[] = {
        {16'777'216, 16'777'226, "16,777,221", "16,777,226"},
        {0, 123'456'789'012, "61,728,394,506", "123,456,789,012"},
        {Max - 100, Max, "9,223,372,036,854,775,757", "9,223,372,036,854,775,807"},
        {Min, Min + 100, "-9,223,372,036,854,775,758", "-9,223,372,036,854,775,708"},
        {Min, Max, "00", "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.final);
        Count(c.from, c.to, 1.0f);
        const auto texts = NextTexts(60);
        EXPECT_EQ(texts[29], c.half);
        EXPECT_EQ(texts[59], c.final);
    }
}

TEST_F(GMCountingTest, TheAbbreviatedFormEndsOnItsKOrMText) {
    Count(0, 2'500'000, 1.0f, 0.0f, true);
    const auto texts = NextTexts(60);
    // Half of 2,500,000 is 1,250,000, so the steps on the way are abbreviated too, not just the
    // last text.
    EXPECT_EQ(texts[29], "1.25M");
    EXPECT_EQ(texts[59], "2.5M");
}

TEST_F(GMCountingTest, ACountingLabelDestroyedMidwayIsSkipped) {
    auto& other = scene().CreateRoot("other").AddComponent<platform::ui::Text>();
    // The routine runs on the GM and so outlives the label. It has to check the handle before each
    // write, and the 60 frames after the destruction cover the rest of its second.
    gm.StartRoutine(gm.TweenTextValue(platform::engine::Handle<platform::ui::Text>(other), 0, 100, 1.0f, 0, false));
    Frames(10);
    platform::engine::Destroy(other.gameObject());
    Frames(60);
    SUCCEED() << "no write to the destroyed label";
}

TEST_F(GMCountingTest, TheRoutineEndsWithTheComponentItRunsOnNotWithTheManager) {
    auto& holder = scene().CreateRoot("holder").AddComponent<platform::engine::testing::Probe>(journal, "holder");
    holder.StartRoutine(gm.TweenTextValue(platform::engine::Handle<platform::ui::Text>(label), 0, 100, 1.0f, 0, false));
    // The routine keeps running on the holder, so its body must not rely on the GM once it has
    // started.
    platform::engine::Destroy(gm.gameObject());
    const auto texts = NextTexts(60);
    EXPECT_EQ(texts[29], "50");
    EXPECT_EQ(texts[59], "100");
}

} // namespace
} // namespace RozIz::client::testing
