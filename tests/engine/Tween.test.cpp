/*
 * Checks the easing curves and the tweens that use them to move, scale, turn and colour objects
 * over time. A tween is made through the engine, set up by chained calls and advanced by Frames;
 * it reads its start value at its first tick after the delay, not when it is made. The handle that
 * comes back can kill it and tells whether it is active. A tween also ends when its target is
 * destroyed, and its pool slot is then free for another.
 */
#include "EngineTest.hpp"

#include "platform/engine/Colored.hpp"
#include "platform/engine/Objects.hpp"

namespace platform::engine::testing {
namespace {

TEST(EaseTest, CurvesMatchTheirFormulasAtSampleTimes) {
    const struct {
        Ease ease;
        float quarter;
        float half;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InSine, 0.0761205f, 0.292893f},
        {Ease::OutSine, 0.382683f, 0.707107f},
        {Ease::InOutSine, 0.146447f, 0.5f},
        {Ease::InBack, -0.0641366f, -0.0876975f},
        {Ease::OutBack, 0.817410f, 1.0876975f},
    };
    // The samples follow from the formulas: InQuad at 0.25 is 0.25 * 0.25 = 0.0625, and OutQuad is
    // 1 - 0.75 * 0.75 = 0.4375. The Back curves leave the range on purpose: InBack dips below 0,
    // and OutBack mirrors it above 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-6);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 1e-5);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6);
        EXPECT_EQ(Evaluate(c.ease, 7.0f), Evaluate(c.ease, 1.0f)); // clamped
    }
}

// A coloured thing for colour tweens.
class Swatch : public Component, public Colored {
public:
    [[nodiscard]] Color color() const override { return color_; }
    void SetColor(const Color& color) override { color_ = color; }

private:
    // Starts opaque white, which the expected colours in the tests count on.
    Color color_ = Color::White();
};

class TweenTest : public EngineTest {
protected:
    TweenTest() : target(scene().CreateRoot("target")) {}
    float X() const { return target.transform().localPosition().x; }

    GameObject& target;
    int completed = 0;
};

TEST_F(TweenTest, ATweenStartsInTheNextFrameFromTheValueItFindsThereAndEndsExactly) {
    engine->tweens().LocalMoveX(target, 100, 1.0f).SetEase(Ease::Linear).OnComplete([this] { ++completed; });
    target.transform().SetLocalPosition(Vec2{40, 7}); // after the tween was made, before its first tick
    EXPECT_EQ(X(), 40);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(X(), 55); // a quarter of the way from 40
    // The tween writes x alone, so the y set after it was made stays.
    EXPECT_EQ(target.transform().localPosition().y, 7);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(X(), 85);
    EXPECT_EQ(completed, 0);
    Frames(1, 0.25);
    // Exact, unlike the checks on the way: the last tick must land on the target without rounding
    // error.
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(completed, 1);
    Frames(4, 0.25);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine->tweens().activeCount(), 0u);
}

TEST_F(TweenTest, OutQuadIsTheDefaultAndTheDelayComesFirst) {
    engine->tweens().LocalMoveX(target, 100, 1.0f).SetDelay(0.5f);
    Frames(1, 0.25);
    EXPECT_EQ(X(), 0);
    target.transform().SetLocalPosition(Vec2{20, 0}); // still in the delay: read at its end
    Frames(3, 0.25);
    // One second has passed: 0.5 of delay and 0.5 of the move. OutQuad is 0.75 there, so x is 20 +
    // 80 * 0.75 = 80.
    EXPECT_FLOAT_EQ(X(), 20 + 80 * Evaluate(Ease::OutQuad, 0.5f));
}

TEST_F(TweenTest, YoyoLoopsCountTotalPassesAndCompleteOnceAfterTheLast) {
    target.transform().MakeRect();
    target.transform().SetAnchoredPosition({0, 10});
    // Relative to the start at 10, the target is 10 + 40 = 50. A pass of 0.2 s takes two frames of
    // 0.1 s, so the middle is 30 in both directions, and four passes end back at 10.
    engine->tweens()
        .AnchorMoveY(target, 40, 0.2f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(4, LoopType::Yoyo)
        .OnComplete([this] { ++completed; });
    std::vector<float> atPassEnds;
    std::vector<float> halfway;
    for (int pass = 0; pass < 4; ++pass) {
        Frames(1, 0.1);
        halfway.push_back(target.transform().anchoredPosition().y);
        Frames(1, 0.1);
        atPassEnds.push_back(target.transform().anchoredPosition().y);
    }
    for (int pass = 0; pass < 4; ++pass) {
        EXPECT_NEAR(halfway[pass], 30, 1e-3) << pass;
    }
    EXPECT_EQ(atPassEnds, (std::vector<float>{50, 10, 50, 10}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RestartLoopsJumpBackAndEndOnTheTarget) {
    engine->tweens().LocalMoveX(target, 10, 1.0f).SetEase(Ease::Linear).SetLoops(2).OnComplete([this] { ++completed; });
    // After 1.25 s the second pass is a quarter done, which gives 2.5 of 10.
    Frames(5, 0.25); // the first pass ends and the second begins at 0.25
    EXPECT_FLOAT_EQ(X(), 2.5f);
    Frames(3, 0.25);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillingSkipsOnCompleteUnlessAskedAndEndlessLoopsRunUntilKilled) {
    // The callbacks add 1, 10 and 100, so the sum tells which of them ran.
    auto endless =
        engine->tweens().Scale(target, 2.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([this] { ++completed; });
    auto byId =
        engine->tweens().LocalMoveY(target, 5, 2.0f).SetId("SpinOnUIThread0").OnComplete([this] { completed += 10; });
    auto finished = engine->tweens().Rotate(target, 90, 2.0f).OnComplete([this] { completed += 100; });
    // One second: the two tweens of 2 s are halfway, and the endless one has gone through about
    // ten passes.
    Frames(60);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(engine->tweens().Kill("SpinOnUIThread0"), 1);
    EXPECT_FALSE(byId.IsActive());
    // Passing true jumps to the end value and runs OnComplete, where a plain kill does neither.
    finished.Kill(true);
    EXPECT_EQ(target.transform().localRotation(), 90);
    EXPECT_EQ(completed, 100);
    // One is left on this target: the move was killed by its id and the rotation has finished.
    EXPECT_EQ(engine->tweens().Kill(target), 1);
    EXPECT_FALSE(endless.IsActive());
    endless.SetEase(Ease::Linear).Kill(true); // stale: does nothing
    EXPECT_EQ(completed, 100);
}

TEST_F(TweenTest, TweensRunOnInactiveTargetsAndDieSilentlyWithTheirTarget) {
    auto& child = target.CreateChild("child");
    auto& swatch = child.AddComponent<Swatch>();
    target.SetActive(false);
    auto move = engine->tweens().LocalMove(child, {10, 10}, 1.0f).OnComplete([this] { ++completed; });
    auto fade = engine->tweens().Fade(swatch, 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this] { ++completed; });
    Frames(30);
    // Half a second of a one-second linear fade from 1 to 0, run while the target was inactive.
    EXPECT_NEAR(swatch.color().a, 0.5f, 1e-4);
    EXPECT_GT(child.transform().localPosition().x, 0);

    // These keep the memory of both objects alive, because child is passed to a new tween after
    // Destroy.
    const auto keptSwatch = swatch.Shared<Swatch>();
    const auto keptChild = child.shared_from_this();
    Destroy(target);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    Frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(engine->tweens().LocalMove(child, {1, 1}, 1.0f).IsActive()); // destroyed target: inert
    auto detached = GameObject::CreateDetached(*engine, "template");
    EXPECT_FALSE(engine->tweens().Scale(*detached, 2.0f, 1.0f).IsActive());
}

TEST_F(TweenTest, ColoursValuesAndRotationsTakeTheirOwnPaths) {
    auto& swatch = target.AddComponent<Swatch>();
    engine->tweens().Tint(swatch, Color{1, 0, 0, 0.5f}, 1.0f).SetEase(Ease::Linear);
    float value = -1;
    // The lambda writes to a local variable, which has to outlive the tween. After 0.25 of 0.5 s
    // the value is halfway from 0.8 to 1.0, so 0.9.
    engine->tweens().Value(swatch, 0.8f, 1.0f, 0.5f, [&value](float v) { value = v; }).SetEase(Ease::Linear);
    target.transform().SetLocalRotation(350);
    engine->tweens().Rotate(target, 10, 1.0f).SetEase(Ease::Linear); // the short way: through 360
    Frames(1, 0.25);
    // A quarter of the way from white: green and blue fall from 1 to 0.75, and alpha goes from 1
    // towards 0.5 and reaches 0.875.
    EXPECT_EQ(swatch.color(), (Color{1, 0.75f, 0.75f, 0.875f}));
    EXPECT_FLOAT_EQ(value, 0.9f);
    EXPECT_FLOAT_EQ(target.transform().localRotation(), 355);
    Frames(3, 0.25);
    EXPECT_EQ(swatch.color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(value, 1.0f);
    // The angle is not wrapped back: 350 plus the short way of 20 ends at 370, not at 10.
    EXPECT_FLOAT_EQ(target.transform().localRotation(), 370);
}

TEST_F(TweenTest, OnCompleteMayChainTweensAndTheWarmPoolDoesNotGrow) {
    const auto chain = [this] {
        for (int i = 0; i < 50; ++i) {
            auto& item = target.CreateChild("item");
            // Capturing item by reference is sound after the loop moves on, because item is itself
            // a reference and the object stays a child of target.
            engine->tweens().Scale(item, 1.2f, 0.1f).OnComplete([this, &item] {
                // Made while the engine is still running the finished tween's callback, so the
                // pool may grow or reuse a slot at that moment.
                engine->tweens().Scale(item, 1.0f, 0.1f).OnComplete([this] { ++completed; });
            });
        }
    };
    chain();
    // A third of a second, enough for two tweens of 0.1 s one after the other.
    Frames(20);
    EXPECT_EQ(completed, 50);
    const auto warm = engine->tweens().poolSize();
    chain();
    Frames(20);
    EXPECT_EQ(completed, 100);
    // The second round puts the same load on the pool, so an equal size means finished slots were
    // used again.
    EXPECT_EQ(engine->tweens().poolSize(), warm);
}

} // namespace
} // namespace platform::engine::testing
