/*
 * Runs the bundle manager against scripted downloads and checks what it reports and how often it
 * fetches. A test adds a manager, lets Init() fetch the manifest, then asks for a level: the
 * bundle is downloaded, compared with its manifest entry, and its scene opened, with callbacks
 * writing progress, completion or an error into a log. Run() supplies the frames on which
 * downloads and scene changes advance. The request counts tell a reused download or a remembered
 * failure from a new fetch, so they are checked as closely as the callbacks.
 */
#include "shell/startup/AssetBundleManager.hpp"

#include "StartupFixture.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/log/Log.hpp"
#include "shell/bundles/BundleErrors.hpp"
#include "shell/startup/SceneBundles.hpp"

namespace shell::startup::testing {
namespace {

using game::AssetBundleManager;

// What a level load reported, in order.
struct LevelLog {
    // The bundle's download from 0 to 1. The closing 1 comes on failure too, so it is no sign of
    // success.
    std::vector<float> progress;
    // The opening of the scene, reported apart from the download that precedes it.
    std::vector<float> sceneProgress;
    // A count and not a flag, so that a second completion call would show.
    int finished = 0;
    std::vector<std::string> failures;
};

// Turns the manager's callbacks into values a test can compare. The served files, the frames and
// the request counts come from the base fixture.
class AssetBundleManagerTest : public StartupTest {
protected:
    // The callbacks keep a reference to the log, so it must live until the load has ended. The
    // defaults name the lobby's bundle and the scene inside it.
    void Load(AssetBundleManager& manager, LevelLog& log, std::string bundle = "scene_lobby",
              std::string sceneName = "Lobby") {
        manager.LoadLevelAsync(
            std::move(bundle), std::move(sceneName), [&log](float v) { log.progress.push_back(v); },
            [&log](float v) { log.sceneProgress.push_back(v); }, [&log] { ++log.finished; },
            [&log](const std::string& error) { log.failures.push_back(error); });
    }
    // Init, run until it reports; the error text or "ok".
    std::string Init(AssetBundleManager& manager) {
        // Empty means not reported yet. If nothing arrives within 10 frames the empty text is
        // returned, which matches neither "ok" nor the failure text.
        std::string reported;
        manager.Init([&](const std::optional<std::string>& error) { reported = error.value_or("ok"); });
        for (int i = 0; i < 10 && reported.empty(); ++i) {
            Run(1);
        }
        return reported;
    }
};

TEST(SceneBundlesTest, ScenesAndBundlesArePairedByTheSessionNames) {
    const struct {
        std::string_view scene;
        std::string_view bundle;
    } pairs[] = {{"Lobby", "scene_lobby"}, {"RozIz", "scene_roziz"},  {"Slot", "scene_slot"},
                 {"Slot2", "scene_slot2"}, {"Slot3", "scene_slot3"},  {"Slot4", "scene_slot4"},
                 {"TLMN", "scene_tlmn"},   {"XocDia", "scene_xocdia"}};
    // Each pair is looked up both ways, so a name changed on one side only fails.
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.scene);
        EXPECT_EQ(BundleOfScene(p.scene), p.bundle);
        EXPECT_EQ(SceneOfBundle(p.bundle), p.scene);
    }
    // A scene with no bundle, like an unknown name, gives an empty string and not an error.
    EXPECT_EQ(BundleOfScene("Main"), "");
    EXPECT_EQ(BundleOfScene("lobby"), "") << "names are compared exactly";
    EXPECT_EQ(SceneOfBundle("scene_unknown"), "");
    EXPECT_EQ(SceneOfBundle(""), "");
}

TEST_F(AssetBundleManagerTest, TheNewestManagerIsTheInstanceUntilItIsDestroyed) {
    auto& first = AddManager();
    EXPECT_EQ(AssetBundleManager::Instance.Get(), &first);
    auto& second = AddManager();
    EXPECT_EQ(AssetBundleManager::Instance.Get(), &second) << "a new manager is never refused";
    // An empty scene, there only to force a scene change.
    engine->scenes().Register("Next", [](platform::engine::Scene&) { return std::nullopt; });
    engine->scenes().LoadScene("Next");
    Run(1);
    EXPECT_EQ(AssetBundleManager::Instance.Get(), &second) << "it survives scene changes";
    // Destroying the older manager must not clear the instance, which points at the newer one.
    // Destroying the newer one then leaves it null, with no frame needed in between.
    platform::engine::Destroy(first.gameObject());
    EXPECT_EQ(AssetBundleManager::Instance.Get(), &second);
    platform::engine::Destroy(second.gameObject());
    EXPECT_EQ(AssetBundleManager::Instance.Get(), nullptr);
    EXPECT_EQ(AssetBundleManager::GetTargetPlatformAssetBundleName(), "android");
}

TEST_F(AssetBundleManagerTest, InitFetchesTheManifestEveryRunAndReportsWhetherItCame) {
    EXPECT_EQ(Init(AddManager()), "ok");
    EXPECT_EQ(Requests("android"), 1);
    // The caller gets the fixed InitFailure text whatever the cause; the cause itself, here HTTP
    // 500, is found only in the log.
    services.downloads.ServeError(Address("android"), "HTTP 500");
    platform::log::Capture log;
    EXPECT_EQ(Init(AddManager()), AssetBundleManager::InitFailure) << "a new manager fetches it again";
    EXPECT_EQ(Requests("android"), 2);
    EXPECT_TRUE(log.Contains("HTTP 500"));
}

TEST_F(AssetBundleManagerTest, WithAnEmptyBaseAddressEveryAddressStartsWithTheSeparator) {
    // An address is the base, "/android/" and the bundle's name. With an empty base the manifest
    // is therefore asked for at "/android/android".
    services.downloads.ServeError("/android/android", "unsupported address");
    UseBundleBase("");
    EXPECT_EQ(Init(AddManager()), AssetBundleManager::InitFailure);
    EXPECT_EQ(services.downloads.Requested(), std::vector<std::string>{"/android/android"});
}

TEST_F(AssetBundleManagerTest, WithoutScreenServicesEveryFetchFails) {
    // Dropped before the manager is added: without a context it has no way to the downloads, so
    // both Init() and the load must report failure and not hang or crash.
    context.reset();
    auto& manager = AddManager();
    EXPECT_EQ(Init(manager), AssetBundleManager::InitFailure);
    LevelLog log;
    Load(manager, log);
    Run(2);
    EXPECT_EQ(log.finished, 0);
    EXPECT_EQ(log.failures.size(), 1u);
    EXPECT_TRUE(services.downloads.Requested().empty());
}

TEST_F(AssetBundleManagerTest, LoadingALevelReportsProgressOpensTheSceneAndFinishesOnce) {
    auto& manager = AddManager();
    ASSERT_EQ(Init(manager), "ok");
    LevelLog log;
    Load(manager, log);
    Run(1);
    services.downloads.Progress(Address("scene_lobby"), 0.5f);
    Run(10);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(log.finished, 1);
    EXPECT_TRUE(log.failures.empty());
    // At least one value before the closing 1, and never a step back.
    ASSERT_GE(log.progress.size(), 2u);
    EXPECT_EQ(log.progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(log.progress.begin(), log.progress.end()));
    EXPECT_EQ(log.sceneProgress, std::vector<float>{0.0f}) << "one frame before the scene is in";
    EXPECT_NE(manager.GetLoadedAssetBundle("scene_lobby"), nullptr);
    EXPECT_FALSE(manager.IsDestroyed()) << "the manager outlives the first scene";
}

TEST_F(AssetBundleManagerTest, ASecondLoadReusesTheFinishedDownload) {
    auto& manager = AddManager();
    ASSERT_EQ(Init(manager), "ok");
    LevelLog first;
    Load(manager, first);
    Run(10);
    LevelLog second;
    Load(manager, second);
    Run(10);
    // Nothing is left to download, so the progress is a single 1, yet the scene is opened and
    // completion reported as usual.
    EXPECT_EQ(second.progress, std::vector<float>{1.0f});
    EXPECT_EQ(second.finished, 1);
    EXPECT_EQ(Requests("scene_lobby"), 1);
}

TEST_F(AssetBundleManagerTest, TwoLoadsOfOneBundleShareOneDownload) {
    auto& manager = AddManager();
    ASSERT_EQ(Init(manager), "ok");
    LevelLog first;
    LevelLog second;
    Load(manager, first);
    // Started before a frame has run, so the first download is still under way. The second load
    // joins it, and each gets its own completion call.
    Load(manager, second);
    Run(10);
    EXPECT_EQ(Requests("scene_lobby"), 1);
    EXPECT_EQ(first.finished, 1);
    EXPECT_EQ(second.finished, 1);
}

TEST_F(AssetBundleManagerTest, AFailedBundleIsReportedAndStaysFailedUntilForgotten) {
    services.downloads.ServeError(Address("scene_lobby"), "HTTP 404");
    auto& manager = AddManager();
    ASSERT_EQ(Init(manager), "ok");
    LevelLog log;
    Load(manager, log);
    Run(5);
    EXPECT_EQ(log.finished, 0);
    EXPECT_EQ(log.failures, std::vector<std::string>{"HTTP 404"});
    EXPECT_EQ(log.progress.back(), 1.0f) << "the progress still jumps to the end";
    EXPECT_EQ(manager.GetLoadedAssetBundle("scene_lobby"), nullptr);

    // The second attempt gets the recorded error without a new request.
    LevelLog again;
    Load(manager, again);
    Run(5);
    EXPECT_EQ(again.failures, std::vector<std::string>{"HTTP 404"});
    EXPECT_EQ(Requests("scene_lobby"), 1) << "a failure stays recorded for the run";

    Serve("scene_lobby", bundles.lobby);
    // Serving a good file is not enough, as the recorded failure would answer first. Once it is
    // forgotten the next load fetches again, taking the count from 1 to 2.
    manager.ForgetFailures();
    LevelLog retried;
    Load(manager, retried);
    Run(5);
    EXPECT_EQ(retried.finished, 1);
    EXPECT_EQ(Requests("scene_lobby"), 2);
}

TEST_F(AssetBundleManagerTest, WithoutAManifestALevelFailsAtOnce) {
    services.downloads.ServeError(Address("android"), "HTTP 503");
    auto& manager = AddManager();
    ASSERT_EQ(Init(manager), AssetBundleManager::InitFailure);
    LevelLog log;
    Load(manager, log);
    // No frame has run since Load(): with no manifest the failure is reported within the call, and
    // the bundle is never requested.
    EXPECT_EQ(log.failures, std::vector<std::string>{std::string(shell::bundles::errors::NoManifest)});
    EXPECT_EQ(log.progress, std::vector<float>{1.0f});
    EXPECT_EQ(Requests("scene_lobby"), 0);
}

TEST_F(AssetBundleManagerTest, ABundleWithoutScenesOrWithoutTheSceneNeverFinishes) {
    // A valid archive holding one picture and no scene.
    const std::string noScenes =
        *bundlepacker::WriteTar(std::vector<bundlepacker::TarFile>{{.path = "sprites/a.svg", .bytes = "<svg/>"}}).bytes;
    Serve("scene_roziz", noScenes);
    // The manifest has to carry this archive's true size and hash, or the load would stop at the
    // mismatch and never get to look for a scene. It is served before Init(), which is what
    // fetches it.
    Serve("android", shell::bundles::BundleManifest(
                         {bundles.lobbyEntry,
                          {.name = "scene_roziz", .size = noScenes.size(), .sha256 = shell::bundles::Sha256(noScenes)}})
                         .ToText());
    auto& manager = AddManager();
    ASSERT_EQ(Init(manager), "ok");
    LevelLog empty;
    Load(manager, empty, "scene_roziz", "RozIz");
    LevelLog wrongScene;
    // The bundle is good but holds Lobby, not the scene asked for; the error has to name the
    // missing one.
    Load(manager, wrongScene, "scene_lobby", "RozIz");
    Run(10);
    EXPECT_EQ(empty.finished, 0);
    EXPECT_EQ(empty.failures, std::vector<std::string>{"bundle scene_roziz holds no scene"});
    EXPECT_EQ(wrongScene.finished, 0);
    ASSERT_EQ(wrongScene.failures.size(), 1u);
    EXPECT_NE(wrongScene.failures[0].find("RozIz"), std::string::npos);
    EXPECT_EQ(ActiveScene(), "") << "the first scene stays";
}

TEST_F(AssetBundleManagerTest, ATamperedBundleIsNeverOpened) {
    // Only the bundle changes. The manifest still describes the original, so the comparison fails.
    Serve("scene_lobby", bundles.TamperedLobby());
    auto& manager = AddManager();
    ASSERT_EQ(Init(manager), "ok");
    LevelLog log;
    Load(manager, log);
    Run(10);
    EXPECT_EQ(log.failures, std::vector<std::string>{std::string(shell::bundles::errors::Mismatch)});
    EXPECT_EQ(Requests("scene_lobby"), 2) << "fetched once more before giving up";
    // No scene of the refused bundle was registered, so its content never got as far as the
    // engine.
    EXPECT_EQ(bundleScenes.registered, 0);
}

TEST_F(AssetBundleManagerTest, TheBundleRoutineDeliversTheBundleOrNothing) {
    auto& manager = AddManager();
    ASSERT_EQ(Init(manager), "ok");
    std::vector<const shell::bundles::Bundle*> delivered;
    manager.StartRoutine(manager.LoadAssetBundle("scene_lobby", {}, [&](const auto* b) { delivered.push_back(b); }));
    manager.StartRoutine(manager.LoadAssetBundle("scene_none", {}, [&](const auto* b) { delivered.push_back(b); }));
    Run(5);
    // The list is in order of delivery, not of starting: the unlisted bundle was started second
    // but needs no download, so its null comes first.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0], nullptr) << "the unlisted bundle fails at once";
    ASSERT_NE(delivered[1], nullptr);
    EXPECT_NE(delivered[1]->archive.Find("scenes/Lobby.json"), nullptr);
}

} // namespace
} // namespace shell::startup::testing
