// The loading bar: one move over its time, the two staged moves of the fake loading, and the
// last stage that hides the panel.
#include "tests/table/TableScene.hpp"

#include "platform/ui/Slider.hpp"

#include <gtest/gtest.h>

namespace tabletest {
namespace {

class TableLoading : public ::testing::Test {
protected:
    float Bar() { return scene.driver.Get<platform::ui::Slider>("Loading/LoadingPanel/LoadingBar").value(); }

    TableScene scene;
};

TEST_F(TableLoading, AMoveReachesItsEndWithinItsTimeAndNotBefore) {
    auto& table = scene.table();
    table.StartRoutine(table.TweenLoadingValue(0.5f, 0.65f, 0.5f));
    scene.driver.Advance(0.45);
    EXPECT_GT(Bar(), 0.6f);
    EXPECT_LT(Bar(), 0.65f);
    scene.driver.Advance(0.05);
    EXPECT_FLOAT_EQ(Bar(), 0.65f);
    // A move of no time goes to its end at once.
    table.StartRoutine(table.TweenLoadingValue(0.65f, 0.7f, 0.0f));
    EXPECT_FLOAT_EQ(Bar(), 0.7f);
}

TEST_F(TableLoading, TheFakeStagesThenTheLastStageFillTheBarAndHideThePanel) {
    auto& net = scene.net();
    ASSERT_FLOAT_EQ(Bar(), 0.0f);
    net.StartRoutine(net.LoadingFake());
    const struct {
        double at;
        float bar;
    } stages[] = {{0.25, 0.575f}, {0.5, 0.65f}, {0.75, 0.725f}, {1.0, 0.8f}};
    double now = 0.0;
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.at);
        scene.driver.Advance(stage.at - now);
        now = stage.at;
        EXPECT_NEAR(Bar(), stage.bar, 0.006f);
    }
    net.StartRoutine(net.HideLoadingPanel());
    scene.driver.Advance(0.3);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_TRUE(scene.driver.IsActive("Loading/LoadingPanel"));
    scene.driver.Advance(0.2);
    EXPECT_FALSE(scene.driver.IsActive("Loading/LoadingPanel"));
}

} // namespace
} // namespace tabletest
