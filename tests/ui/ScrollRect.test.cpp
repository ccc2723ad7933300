/*
 * Scrolls a 1000-unit column of button rows inside a 300-unit view and checks where the content
 * ends up. The fixture builds the view, mask and rows, then records the vertical position from
 * each change notice. Tests move the content by normalized position, wheel or drag and read the
 * result through top(), which runs from 0 at the start of the list to 700 at its end. Time passes
 * only when the driver runs frames or advances.
 */
#include "platform/ui/ScrollRect.hpp"

#include "UiTest.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask.hpp"

namespace platform::ui::testing {
namespace {

// A 400 x 300 view at the screen's centre onto 20 rows of 50.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() : canvas(MakeCanvas()) {
        auto& view = Node(canvas, "scroll", {0, 0}, {400, 300});
        view.AddComponent<RectMask>();
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        content = &Node(view, "content", {0, 0}, {0, 1000});
        // Anchors and pivot on the top edge make the content's y the distance scrolled: 0 shows
        // row 0 at the top, and 1000 - 300 = 700 shows the last row at the bottom.
        content->transform().SetAnchors({0, 1}, {1, 1});
        content->transform().SetPivot({0.5f, 1});
        for (int i = 0; i < 20; ++i) {
            // Row centres start 25 below the content's top and follow every 50, so row 19 sits at
            // -975 and ends exactly at -1000.
            auto& row = Node(*content, "row" + std::to_string(i), {0, -25.0f - 50.0f * static_cast<float>(i)}, {380, 50});
            row.transform().SetAnchors({0.5f, 1}, {0.5f, 1});
            row.AddComponent<Image>();
            row.AddComponent<Button>();
        }
        scroll->SetContent(content);
        scroll->onValueChanged.AddListener([this](Vec2 position) { told.push_back(position.y); });
        driver.Frames(1);
    }
    float top() const { return content->transform().anchoredPosition().y; }

    engine::GameObject& canvas;
    ScrollRect* scroll = nullptr;
    engine::GameObject* content = nullptr;
    std::vector<float> told;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTheBottomToTheTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(top(), 700);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(top(), 350);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    // Exactly two notices: one per set, none from reading the value or from the frame run in the
    // fixture.
    EXPECT_EQ(told, (std::vector<float>{0.0f, 0.5f}));
}

TEST_F(ScrollRectTest, ThePartOutsideTheViewportIsClippedAndCannotBeHit) {
    const auto& frame = driver.Frame();
    ASSERT_FALSE(frame.Clips().empty());
    // The view centred on a 1920 x 1080 screen: (1920 - 400) / 2 = 760 and (1080 - 300) / 2 = 390.
    EXPECT_EQ(frame.Clips().front(), (engine::Rect{760, 390, 400, 300}));
    // Row 2 is centred 125 below the view's top and can be hit; row 8, at 425, lies past the
    // 300-unit view. At the bottom, row 19 moves to 975 - 700 = 275 and row 2 is far above.
    EXPECT_NO_THROW(driver.Click("Canvas/scroll/content/row2"));
    EXPECT_THROW(driver.Click("Canvas/scroll/content/row8"), DriverError);
    scroll->SetVerticalNormalizedPosition(0.0f);
    driver.Frames(1);
    EXPECT_NO_THROW(driver.Click("Canvas/scroll/content/row19"));
    EXPECT_THROW(driver.Click("Canvas/scroll/content/row2"), DriverError);
}

TEST_F(ScrollRectTest, TheWheelMovesByTheSensitivityAndStopsAtTheEnds) {
    // Clamped stops hard at the ends, so the positions below are exact right after each scroll.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Each wheel step moves 40 units, so -2 gives 80. The next 5 steps back would reach -120 and
    // stop at 0.
    driver.Scroll("Canvas/scroll", -2);
    EXPECT_FLOAT_EQ(top(), 80);
    driver.Scroll("Canvas/scroll", 5);
    EXPECT_FLOAT_EQ(top(), 0);
    scroll->SetVerticalNormalizedPosition(0.0f);
    driver.Scroll("Canvas/scroll", -3);
    EXPECT_FLOAT_EQ(top(), 700);
}

TEST_F(ScrollRectTest, ADragGlidesOnAfterReleaseAndSlowsToAStop) {
    driver.DragBy("Canvas/scroll", {0, -200}, 10);
    // The content followed the pointer 200 units, and the frame of the release glided on.
    const float released = top();
    EXPECT_GT(released, 200);
    EXPECT_LT(released, 250);
    EXPECT_GT(scroll->velocity().y, 0.0f);
    driver.Advance(0.2);
    EXPECT_GT(top(), released);
    // Long enough for the glide to die out; the velocity must become exactly zero, not just small.
    driver.Advance(5.0);
    EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
    const float rested = top();
    EXPECT_LE(rested, 700.0f);
    driver.Advance(1.0);
    EXPECT_FLOAT_EQ(top(), rested);
    EXPECT_FALSE(told.empty());
}

TEST_F(ScrollRectTest, PullingPastAnEdgeGivesLessThanThePullAndSpringsBack) {
    // Without inertia, only the spring can move the content after the release.
    scroll->SetInertia(false);
    driver.Press("Canvas/scroll");
    const Vec2 start = driver.ScreenPointOf("Canvas/scroll");
    // The moves are pushed by hand so the pull can be checked while the pointer is still down.
    // Screen y grows downwards, so this drags 200 units down from the start of the list, one frame
    // per 20-unit step.
    for (int i = 1; i <= 10; ++i) {
        engine::InputEvent move;
        move.kind = engine::InputEvent::Kind::PointerMove;
        move.position = {start.x, start.y + 20.0f * static_cast<float>(i)};
        driver.backend().Push(move);
        driver.Frames(1);
    }
    EXPECT_LT(top(), 0.0f);
    EXPECT_GT(top(), -200.0f);
    driver.Release();
    driver.Advance(1.0);
    // The spring closes in on the edge gradually, hence the tolerance.
    EXPECT_NEAR(top(), 0.0f, 0.5f);
}

} // namespace
} // namespace platform::ui::testing
