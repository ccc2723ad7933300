/*
 * Tests frame and curve playback by an Animator on one object, and by a SkeletonAnimation that
 * plays on numbered tracks. The fixture builds a looping clip and a one-shot clip with curves, and
 * gathers the names that onAnimationEnd reports. Each test starts a state, runs the driver for a
 * chosen time and compares sprite, transform and reported ends with what the clip's rate and keys
 * give at that time. The times therefore depend on the clip lengths set in the fixture.
 */
#include "platform/ui/Animator.hpp"

#include "UiTest.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/SkeletonAnimation.hpp"
#include "platform/ui/SpriteRenderer.hpp"

namespace platform::ui::testing {
namespace {

using engine::GameObject;

// Frame names run from sprite_0 to sprite_(count - 1), and the frames last count / fps seconds: 4
// at 8 fps take 0.5 s.
AnimationClip Frames(std::string name, std::string sprite, int count, float fps, bool loop) {
    AnimationClip clip;
    clip.name = std::move(name);
    for (int i = 0; i < count; ++i) {
        clip.frames.push_back(sprite + "_" + std::to_string(i));
    }
    clip.fps = fps;
    clip.loop = loop;
    return clip;
}

// An empty path animates the animator's own object; a path such as "spark" names a child of it.
AnimationCurve Curve(AnimatedProperty property, std::vector<Keyframe> keys, std::string path = {}) {
    AnimationCurve curve;
    curve.property = property;
    curve.keys = std::move(keys);
    curve.path = std::move(path);
    return curve;
}

class AnimatorTest : public UiTest {
protected:
    AnimatorTest() {
        for (int i = 0; i < 4; ++i) {
            driver.PutSprite("fish_7_" + std::to_string(i), {46, 61});
            driver.PutSprite("net_0_" + std::to_string(i), {96, 96});
        }
        auto set = std::make_shared<AnimationSet>();
        set->clips.push_back(Frames("fish_7", "fish_7", 4, 8, true));
        // Four frames at 12 fps end at 1/3 s, which is also the last alpha key. The scale stops
        // growing at 0.2 s, just as the fade begins, and the child goes inactive at 0.25 s, so a
        // test can stop between any two of these moments.
        AnimationClip net = Frames("net", "net_0", 4, 12, false);
        net.curves.push_back(Curve(AnimatedProperty::LocalScale, {{0, {0.5f, 0.5f}}, {0.2f, {1.5f, 1.5f}}}));
        net.curves.push_back(Curve(AnimatedProperty::Alpha, {{0.2f, {1}}, {1 / 3.0f, {0}}}));
        net.curves.push_back(Curve(AnimatedProperty::Active, {{0, {1}}, {0.25f, {0}}}, "spark"));
        set->clips.push_back(std::move(net));
        set->defaultClip = "fish_7";
        animations = set;
        gfx = &scene().CreateRoot("gfx");
        renderer = &gfx->AddComponent<SpriteRenderer>();
        gfx->CreateChild("spark");
        animator = &gfx->AddComponent<Animator>();
        animator->SetAnimations(animations);
        animator->onAnimationEnd.AddListener([this](std::string_view state) { ended.emplace_back(state); });
    }
    void Run(double seconds) { driver.Advance(seconds, 60); }

    std::shared_ptr<const AnimationSet> animations;
    GameObject* gfx = nullptr;
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> ended;
};

// After 0.25 s at 8 fps, frame 2 shows. At double speed the same 0.25 s covers all four frames, so
// the state is back at frame 0 and a second end is reported: a looping state reports one on every
// pass.
TEST_F(AnimatorTest, EnablingPlaysTheDefaultStateWhoseFramesLoopAtItsRate) {
    gfx->SetActive(false);
    gfx->SetActive(true);
    EXPECT_EQ(animator->currentState(), "fish_7");
    EXPECT_EQ(renderer->sprite(), "fish_7_0");
    Run(0.25);
    EXPECT_EQ(animator->currentFrame(), 2);
    EXPECT_EQ(renderer->sprite(), "fish_7_2");
    Run(0.25);  // one loop of four frames at 8 fps
    EXPECT_EQ(renderer->sprite(), "fish_7_0");
    EXPECT_EQ(ended, (std::vector<std::string>{"fish_7"}));
    animator->SetSpeed(2);
    Run(0.25);
    EXPECT_EQ(animator->currentFrame(), 0);
    EXPECT_EQ(ended.size(), 2u);
}

// At 0.1 s the scale is halfway from 0.5 to 1.5. At 0.3 s the child is already off but the clip,
// 1/3 s long, has not ended. At 0.4 s it has, and a further second brings no second end.
TEST_F(AnimatorTest, AStateThatDoesNotLoopEndsOnceAndHoldsItsLastFrame) {
    animator->Play("net");
    EXPECT_EQ(gfx->transform().localScale().x, 0.5f);
    Run(0.1);
    EXPECT_NEAR(gfx->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(gfx->Find("spark")->activeSelf());
    Run(0.2);
    EXPECT_FALSE(gfx->Find("spark")->activeSelf());
    EXPECT_TRUE(ended.empty());
    Run(0.1);
    EXPECT_EQ(ended, (std::vector<std::string>{"net"}));
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(renderer->sprite(), "net_0_3");
    EXPECT_FLOAT_EQ(renderer->color().a, 0.0f);
    Run(1.0);
    EXPECT_EQ(ended.size(), 1u);

    // Play restarts even the state that played.
    animator->Play("net");
    // Play applies the clip's start at once: the first sprite is back and the child is active
    // again before any frame runs. An unknown name leaves the current state alone.
    EXPECT_EQ(renderer->sprite(), "net_0_0");
    EXPECT_TRUE(gfx->Find("spark")->activeSelf());
    animator->Play("no such state");
    EXPECT_EQ(animator->currentState(), "net");
}

// 0.125 s at 8 fps reaches frame 1. The second spent disabled would be two whole loops, yet
// neither the frame nor the list of ends changes.
TEST_F(AnimatorTest, ADisabledAnimatorIsFrozen) {
    animator->Play("fish_7");
    Run(0.125);
    animator->SetEnabled(false);
    Run(1.0);
    EXPECT_EQ(renderer->sprite(), "fish_7_1");
    EXPECT_TRUE(ended.empty());
}

TEST_F(AnimatorTest, EndCallsMayStartAnotherState) {
    animator->Play("net");
    // Calls Play from inside the end notification. The state begun here must still be current
    // after the finished clip's update, so holding the last frame of "net" may not override it.
    animator->onAnimationEnd.AddListener([this](std::string_view state) {
        if (state == "net") {
            animator->Play("fish_7");
        }
    });
    Run(0.5);
    EXPECT_EQ(animator->currentState(), "fish_7");
}

// Two tracks animate the same child at once, one its rotation and the other its scale.
TEST_F(AnimatorTest, ASkeletonPlaysAnimationsOnTracksAndRecordsEachPlay) {
    auto& skeleton = gfx->AddComponent<SkeletonAnimation>();
    auto set = std::make_shared<AnimationSet>();
    AnimationClip spin;
    spin.name = "animation";
    spin.loop = false;
    spin.curves.push_back(Curve(AnimatedProperty::LocalRotation, {{0, {0}}, {1, {360}}}, "spark"));
    set->clips.push_back(spin);
    AnimationClip grow;
    grow.name = "grow";
    grow.curves.push_back(Curve(AnimatedProperty::LocalScale, {{0, {1, 1}}, {0.5f, {2, 2}}}, "spark"));
    set->clips.push_back(grow);
    skeleton.SetAnimations(set);
    std::vector<std::string> complete;
    skeleton.onComplete.AddListener([&complete](std::string_view name) { complete.emplace_back(name); });

    EXPECT_TRUE(skeleton.Play("animation", 0, false));
    EXPECT_TRUE(skeleton.Play("grow", 1, true));
    // Track numbers stop below TrackCount. A play refused for its track or its name returns false
    // and leaves no entry in plays().
    EXPECT_FALSE(skeleton.Play("animation", SkeletonAnimation::TrackCount));
    EXPECT_FALSE(skeleton.Play("missing"));
    Run(0.5);
    // Halfway through the one-second turn from 0 to 360 degrees.
    EXPECT_NEAR(gfx->Find("spark")->transform().localRotation(), 180, 1.0f);
    Run(0.6);
    EXPECT_FLOAT_EQ(gfx->Find("spark")->transform().localRotation(), 360);
    // After 1.1 s the looping "grow" has passed its 0.5 s end twice, yet only the play that
    // doesn't loop is reported complete.
    EXPECT_EQ(complete, (std::vector<std::string>{"animation"}));
    EXPECT_EQ(skeleton.plays(), (std::vector<SkeletonAnimation::PlayRecord>{{"animation", 0, false}, {"grow", 1, true}}));
    EXPECT_EQ(skeleton.CurrentAnimation(1), "grow");
}

} // namespace
} // namespace platform::ui::testing
