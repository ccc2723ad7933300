// GM's scene changes through the bundle manager, with the loading panel.
#include "shell/core/GM.hpp"

#include "platform/log/Log.hpp"
#include "tests/shell/startup/StartupFixture.hpp"

namespace RozIz::client::testing {
namespace {

// Drives GM's scene loading through a bundle manager and watches the loading panel and the active
// scene. The constructor puts both managers on one root, starts the panel hidden, and links the
// icon to the GM. Init and three frames come before any load. The tests then call LoadScene and
// step with Run until the scene or the panel changes.
class GMScenesTest : public shell::startup::testing::StartupTest {
protected:
    GMScenesTest() {
        auto& managers = scene().CreateRoot("Managers");
        manager = &managers.AddComponent<game::AssetBundleManager>();
        manager->bundleScenes = &bundleScenes;
        gm = &managers.AddComponent<GM>();
        panel = &managers.CreateChild("LoadingPanel");
        panel->SetActive(false);
        gm->loadingIcon = platform::engine::Handle<shell::widgets::LoadingIcon>(
            panel->CreateChild("icon").AddComponent<shell::widgets::LoadingIcon>());
        manager->Init({});
        Run(3);
    }

    game::AssetBundleManager* manager = nullptr;
    GM* gm = nullptr;
    platform::engine::GameObject* panel = nullptr;
};

TEST_F(GMScenesTest, LoadSceneShowsTheLoadingPanelOpensTheSceneAndHidesThePanel) {
    gm->LoadScene("Lobby");
    EXPECT_TRUE(panel->activeSelf());
    int frames = 0;
    // The limit of 20 frames turns a load that never ends into a failed check instead of an
    // endless loop.
    while (ActiveScene() != "Lobby" && frames < 20) {
        Run(1);
        ++frames;
    }
    ASSERT_EQ(ActiveScene(), "Lobby");
    // The load's routine sees the scene open in the next frame and hides the panel, which
    // closes 0.1 s (6 frames) later.
    int closedAfter = 0;
    while (panel->activeSelf() && closedAfter < 20) {
        Run(1);
        ++closedAfter;
    }
    EXPECT_EQ(closedAfter, 7);
    // The managers' root outlives the change of scene, so the GM pointer held by the fixture stays
    // usable.
    EXPECT_EQ(GM::instance.Get(), gm);
}

TEST_F(GMScenesTest, ASceneAsksForItsPairedBundleAndAnyOtherForTheEmptyName) {
    platform::log::Capture log;
    gm->LoadScene("XocDia");
    // No bundle is paired with this name, so the address asked for is not in the manifest and the
    // load fails with a log line.
    gm->LoadScene("Main");
    Run(2);
    EXPECT_TRUE(log.Contains(Address("scene_xocdia")));
    EXPECT_TRUE(log.Contains(Address("") + ": bundle not in the manifest"));
    EXPECT_EQ(ActiveScene(), "");
    // A successful load hides the panel within a few frames, so 60 frames are ample to show that a
    // failed one does not.
    Run(60);
    EXPECT_TRUE(panel->activeSelf()) << "a failed load leaves the panel to its own time-out";
}

TEST_F(GMScenesTest, LoadSceneWithDelayWaitsItsTimeOnTheCallersComponent) {
    auto& lobby = scene().CreateRoot("lobby").AddComponent<platform::engine::testing::Probe>(journal, "lobby");
    lobby.StartRoutine(gm->LoadSceneWithDelay("Lobby", 0.3f));
    // 0.3 s is 18 frames: after 17 LoadScene has not run, and the next frame opens the panel. The
    // routine belongs to the lobby's component, which has to live through the wait.
    Run(17);
    EXPECT_FALSE(panel->activeSelf());
    Run(1);
    EXPECT_TRUE(panel->activeSelf()) << "LoadScene after 0.3 s";
    Run(10);
    EXPECT_EQ(ActiveScene(), "Lobby");
}

} // namespace
} // namespace RozIz::client::testing
