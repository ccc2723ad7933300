// The sea's small effects: the water light's sequence, the ambient bursts at world points, the
// sprite drawn only while seen, the room's floor, and the views' fish sizes.
#include "tests/table/TableScene.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/ParticleSystem.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "table/ShowHideAuto.hpp"
#include "table/WaterLight.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tabletest {
namespace {

using RozIz::client::GamePlayController;
using RozIz::client::WaterLight;
using RozIz::Libs::Config;

// Matches any part of a line logged since the scene was made, so callers can pass a fragment. A
// line logged earlier in the test still counts.
bool Logged(const TableScene& scene, std::string_view line) {
    for (const std::string& each : scene.driver.Log()) {
        if (each == line || each.find(line) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(TableEffects, TheWaterLightStepsEachIntervalAtMostOnceAFrame) {
    TableScene scene;
    auto& light = scene.driver.Get<WaterLight>("Sea/WaterLight");
    auto& renderer = scene.driver.Get<platform::ui::SpriteRenderer>("Sea/WaterLight");
    // Runs one frame of the given length and returns how many pictures the light moved on. On
    // every frame it also checks that the renderer shows the picture the index names.
    auto frame = [&](double seconds) {
        const int before = light.index;
        scene.driver.backend().Step(scene.driver.engine(), 1, seconds);
        EXPECT_EQ(renderer.sprite(), light.allSprites[static_cast<std::size_t>(light.index)]);
        // Adding 8 before the remainder handles the wrap of the eight pictures: from 7 to 0 gives
        // (0 - 7 + 8) % 8 = 1.
        return (light.index - before + 8) % 8;
    };
    // At 30 frames a second, a step about every third frame.
    int steps = 0;
    for (int i = 0; i < 30; ++i) {
        const int moved = frame(1.0 / 30.0);
        EXPECT_LE(moved, 1);
        steps += moved;
    }
    EXPECT_GE(steps, 9);
    EXPECT_LE(steps, 10);
    // After a long frame the sequence catches up one picture a frame.
    light.count = 0.0f;
    // With an interval of about 0.1 s, a 0.3 s frame is worth three steps. One is taken now and
    // one in each of the next two short frames; the remainder is then below an interval, so the
    // fourth frame takes none.
    EXPECT_EQ(frame(0.3), 1);
    EXPECT_EQ(frame(1.0 / 60.0), 1);
    EXPECT_EQ(frame(1.0 / 60.0), 1);
    EXPECT_LT(light.count, light.interval + 1e-6f);
    EXPECT_EQ(frame(1.0 / 60.0), 0);
}

TEST(TableEffects, BurstsWaitFiveToTenSecondsAndLandOnAWorldPointOfTheScreen) {
    TableScene scene;
    auto& bubbles = scene.driver.Find("Sea/Bubbles");
    auto& particles = *bubbles.Get<platform::ui::ParticleSystem>();
    scene.driver.Advance(4.9);
    EXPECT_FALSE(particles.isEmitting());
    int bursts = 0;
    bool wasEmitting = false;
    // 600 ticks of 0.1 s make a minute. A tick is far shorter than the wait of at least five
    // seconds between bursts, so no start is missed.
    for (int tick = 0; tick < 600; ++tick) {
        scene.driver.Advance(0.1);
        // Only the change from still to emitting counts, so a burst lasting many ticks is counted
        // once, and its position is read as it starts.
        if (particles.isEmitting() && !wasEmitting) {
            ++bursts;
            const auto at = bubbles.transform().position();
            SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
            // World units of the configured screen, whole numbers.
            EXPECT_GE(at.x, -640.0f);
            EXPECT_LT(at.x, 640.0f);
            EXPECT_GE(at.y, -360.0f);
            EXPECT_LT(at.y, 360.0f);
            EXPECT_EQ(at.x, std::floor(at.x));
        }
        wasEmitting = particles.isEmitting();
    }
    // 60 s of 10 to 15 s cycles.
    EXPECT_GE(bursts, 4);
    // 60 / 15 gives at least 4 bursts and 60 / 10 at most 6.
    EXPECT_LE(bursts, 6);
}

TEST(TableEffects, ABurstWithANonsenseScreenFromTheServerStaysAtTheCentre) {
    TableScene scene;
    // The scoped values put the configured screen back when the test ends, so later tests see the
    // normal size.
    testkit::ScopedValue width(Config::ScreenW, std::numeric_limits<float>::quiet_NaN());
    testkit::ScopedValue height(Config::ScreenH, -5.0f);
    // Past the longest wait of ten seconds, so a burst has already picked its point from the bad
    // sizes.
    scene.driver.Advance(10.5);
    EXPECT_EQ(scene.driver.Find("Sea/Bubbles").transform().position().xy(), (platform::engine::Vec2{0, 0}));
}

TEST(TableEffects, ASpriteIsDrawnOnlyWhileTheCameraSeesIt) {
    TableScene scene;
    auto& fish = scene.driver.engine().scenes().activeScene().CreateRoot("Fish");
    auto& renderer = fish.AddComponent<platform::ui::SpriteRenderer>();
    renderer.SetSprite("fish_3_0");
    fish.AddComponent<RozIz::client::ShowHideAuto>();
    scene.driver.Frames(2);
    EXPECT_TRUE(renderer.enabled());
    // The log text is matched as the component spells it.
    EXPECT_TRUE(Logged(scene, "visibel"));
    // 5000 lies far beyond the 640 units the screen reaches to the side.
    fish.transform().SetLocalPosition(platform::engine::Vec2{5000, 0});
    scene.driver.Frames(2);
    EXPECT_FALSE(renderer.enabled());
    EXPECT_TRUE(Logged(scene, "hide"));
    // Coming back must switch the renderer on again, so the component has to keep watching while
    // its sprite is not drawn.
    fish.transform().SetLocalPosition(platform::engine::Vec2{0, 0});
    scene.driver.Frames(2);
    EXPECT_TRUE(renderer.enabled());
}

TEST(TableEffects, TheSeaShowsTheFloorOfTheRoom) {
    // The temporary scene lives until the end of the whole statement, so its sprite can be read
    // here. The next scene is named because its log is read afterwards.
    EXPECT_EQ(TableScene({.room = 3}).driver.Get<platform::ui::SpriteRenderer>("Sea").sprite(), "bg_table_3");
    TableScene lost({.room = 9});
    EXPECT_EQ(lost.driver.Get<platform::ui::SpriteRenderer>("Sea").sprite(), "bg_table_1");
    // A room without a floor picture falls back to the first floor and leaves a line in the log.
    EXPECT_TRUE(Logged(lost, "no floor \"bg_table_9\""));
}

TEST(TableEffects, FishSizesComeFromTheConfigurationAndGiftsLandAtTheLocalPlace) {
    TableScene scene;
    EXPECT_FLOAT_EQ(GamePlayController::GetBoundOfFish(Config::FishType::Shark), 46.0f);
    EXPECT_FLOAT_EQ(GamePlayController::GetMaxBoundOfFish(Config::FishType::Shark), 61.0f);
    // All is not a single kind of fish and has no size of its own, so the answer is zero.
    EXPECT_FLOAT_EQ(GamePlayController::GetMaxBoundOfFish(Config::FishType::All), 0.0f);
    scene.Enter("me", 2, 5000, "Me");
    // The local player sits on seat 2 but is shown at place 0, so the two swap: index 0 lands at
    // place 2 and index 2 at place 0.
    EXPECT_EQ(scene.table().GetPosByIndexGift(0), GamePlayController::giftPos[2]);
    EXPECT_EQ(scene.table().GetPosByIndexGift(2), GamePlayController::giftPos[0]);
}

} // namespace
} // namespace tabletest
