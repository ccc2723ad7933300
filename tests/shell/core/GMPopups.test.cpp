// GM's popup animation, delays and scene changes.
#include "GMFixture.hpp"

#include "platform/engine/Ease.hpp"
#include "platform/engine/Objects.hpp"

namespace RozIz::client::testing {
namespace {

using platform::engine::Ease;
using platform::engine::Evaluate;
using platform::engine::GameObject;

// Steps GM's popup animations frame by frame and compares the scales seen with curves computed
// from the engine's own easing. The popup is a child of the backdrop, so backdrop has to be
// declared, and thereby initialised, before popup. NextScales records what the popup shows, Leg
// computes one expected stretch of 6 frames, and ExpectScales compares the two. An animation is
// two such legs, 12 frames, with its callback at the turn for PopupShow and at the end for
// PopupHide.
class GMPopupTest : public GMTest {
protected:
    GMPopupTest() : gm(AddGM()), backdrop(scene().CreateRoot("Backdrop")), popup(backdrop.CreateChild("Popup")) {}

    [[nodiscard]] float ScaleX() const { return popup.transform().localScale().x; }
    [[nodiscard]] float ScaleY() const { return popup.transform().localScale().y; }

    // The scales of the next frames at 60 fps (each leg of 0.1 s is 6 frames).
    std::vector<float> NextScales(int frames) {
        std::vector<float> scales;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            EXPECT_EQ(ScaleX(), ScaleY());
            scales.push_back(ScaleX());
        }
        return scales;
    }
    // A leg of the animation as the default easing draws it, frame by frame.
    static std::vector<float> Leg(float from, float to) {
        std::vector<float> scales;
        // Starts at 1 because the starting scale is not a frame of the leg, and frame 6 lands on
        // the target. For Leg(1, 1.2), frame 3 is half the time, where OutQuad gives 0.75 and the
        // scale is 1.15.
        for (int frame = 1; frame <= 6; ++frame) {
            scales.push_back(from + (to - from) * Evaluate(Ease::OutQuad, static_cast<float>(frame) / 6.0f));
        }
        return scales;
    }
    static void ExpectScales(const std::vector<float>& seen, const std::vector<float>& expected) {
        // Stops this helper before the loop can read past the shorter list. The calling test goes
        // on.
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(seen[i], expected[i], 1e-5);
        }
    }

    GM& gm;
    GameObject& backdrop;
    GameObject& popup;
};

TEST_F(GMPopupTest, ShowOpensTheBackdropGrowsTo1Point2AndComesBackCallingBackOnTheWayBack) {
    backdrop.SetActive(false);
    int called = 0;
    float scaleWhenCalled = 0;
    gm.PopupShow(popup, [&] {
        ++called;
        scaleWhenCalled = ScaleX();
    });
    EXPECT_TRUE(backdrop.activeSelf());
    ExpectScales(NextScales(6), Leg(1.0f, 1.2f));
    EXPECT_EQ(called, 1) << "at the moment the way back starts";
    EXPECT_FLOAT_EQ(scaleWhenCalled, 1.2f);
    ExpectScales(NextScales(6), Leg(1.2f, 1.0f));
    EXPECT_EQ(ScaleX(), 1.0f);
    // Frames beyond the end show that the callback does not come a second time.
    NextScales(10);
    EXPECT_EQ(called, 1);
}

TEST_F(GMPopupTest, HideGrowsThenShrinksBy0Point2ThenCallsBackHidesTheBackdropAndPutsTheScaleBack) {
    bool backdropShownAtCallback = false;
    int called = 0;
    gm.PopupHide(popup, [&] {
        ++called;
        backdropShownAtCallback = backdrop.activeSelf();
    });
    ExpectScales(NextScales(6), Leg(1.0f, 1.2f));
    auto back = NextScales(5);
    // The way back aims at the starting scale less 0.2, so 0.8. That last value is dropped because
    // the frame that reaches it also puts the scale back to 1.
    auto expected = Leg(1.2f, 0.8f);
    expected.pop_back();
    ExpectScales(back, expected);
    EXPECT_EQ(called, 0);
    Frames(1);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(backdropShownAtCallback) << "the callback runs before the backdrop is hidden";
    EXPECT_FALSE(backdrop.activeSelf());
    EXPECT_EQ(popup.transform().localScale().x, 1.0f);
    EXPECT_EQ(popup.transform().localScale().y, 1.0f);
    EXPECT_EQ(popup.transform().localScale().z, 0.0f);
}

TEST_F(GMPopupTest, APopupOfAnotherScaleComesBackToIt) {
    popup.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    gm.PopupShow(popup);
    const auto shown = NextScales(12);
    // The peak is a fixed 1.2 and not a factor of the popup's own scale, which would give 0.6
    // here.
    EXPECT_FLOAT_EQ(shown[5], 1.2f);
    EXPECT_EQ(shown.back(), 0.5f);
    gm.PopupHide(popup);
    const auto hidden = NextScales(12);
    EXPECT_FLOAT_EQ(hidden[5], 1.2f);
    // Entry 10 is the fifth frame of the way back, which runs from 1.2 towards 0.5 - 0.2 = 0.3 and
    // stands at 0.325. The next frame restores 0.5.
    EXPECT_NEAR(hidden[10], Leg(1.2f, 0.3f)[4], 1e-5);
    EXPECT_EQ(hidden.back(), 0.5f);
}

TEST_F(GMPopupTest, APopupDestroyedMidwayNeverCallsBack) {
    int called = 0;
    gm.PopupHide(popup, [&] { ++called; });
    // Frame 3 of 12 is still in the first leg. Losing the popup there cancels the whole ending, so
    // the backdrop is not hidden either.
    Frames(3);
    platform::engine::Destroy(popup);
    Frames(20);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(backdrop.activeSelf());
}

TEST_F(GMTest, DelayCallsBackAfterItsTime) {
    GM& gm = AddGM();
    Frames(1);
    int called = 0;
    gm.Delay(0.5f, [&] { ++called; });
    // 0.5 s is 30 frames, so 29 must not be enough and the next one must be.
    Frames(29);
    EXPECT_EQ(called, 0);
    Frames(1);
    EXPECT_EQ(called, 1);
    gm.Delay(0.1f, {}); // no callback: nothing to do
    Frames(10);
}

} // namespace
} // namespace RozIz::client::testing
