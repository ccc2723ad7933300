/*
 * Checks how scenes are loaded by registered name, how a load fails and when a waiting routine
 * learns that it is done. The fixture registers one builder that succeeds and one that returns an
 * error text. LoadScene hands back an operation at once, and a known scene is built in the next
 * frame.
 */
#include "platform/engine/SceneManager.hpp"

#include "EngineTest.hpp"
#include "platform/log/Log.hpp"

namespace platform::engine::testing {
namespace {

class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        engine->scenes().Register("Lobby", [](Scene& scene) -> std::optional<std::string> {
            scene.CreateRoot("Canvas").CreateChild("LoginPanel");
            return std::nullopt;
        });
        engine->scenes().Register("Broken", [](Scene& scene) -> std::optional<std::string> {
            // An object is made before the error is returned, so the test can show that the
            // half-built scene is thrown away.
            scene.CreateRoot("half");
            return "Broken.json: Canvas/btnLogin: expected a Button";
        });
    }

    // Waits for a scene load the way a loading screen does.
    class Loader : public Component {
    public:
        std::vector<float> progress;
        bool done = false;
        // The name is a copy because the coroutine outlives the call; a reference to the caller's
        // temporary would dangle after the first wait.
        Routine Load(std::string name) {
            const auto op = engine().scenes().LoadScene(name);
            progress.push_back(op->Progress());
            co_await op;
            progress.push_back(op->Progress());
            done = true;
        }
    };
};

TEST_F(SceneManagerTest, AnUnknownNameOrABrokenBuildFailsWithATextAndKeepsTheOldScene) {
    engine->scenes().LoadScene("Lobby");
    Frames(1);
    ASSERT_NE(engine->scenes().Find("Canvas/LoginPanel"), nullptr);

    platform::log::Capture log;
    int finished = 0;
    const auto unknown = engine->scenes().LoadScene("XocDia", [&] { ++finished; });
    // An unknown name fails inside the call, while the broken build needs a frame to be tried.
    EXPECT_TRUE(unknown->Failed());
    EXPECT_EQ(unknown->Error(), "unknown scene \"XocDia\"");
    const auto broken = engine->scenes().LoadScene("Broken", [&] { ++finished; });
    Frames(1);
    EXPECT_TRUE(broken->Failed());
    EXPECT_EQ(broken->Error(), "Broken.json: Canvas/btnLogin: expected a Button");
    EXPECT_TRUE(log.Contains("expected a Button"));
    // The callback belongs to success: neither failure runs it.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(scene().name(), "Lobby");
    EXPECT_TRUE(engine->scenes().Find("Canvas/LoginPanel")->activeInHierarchy());
    EXPECT_EQ(engine->scenes().Find("half"), nullptr);
}

TEST_F(SceneManagerTest, ARoutineAwaitingALoadResumesInTheFrameAfterItIsDone) {
    // The loader lives in the persistent scene so that replacing the current scene does not end
    // its routine.
    auto& loader = engine->scenes().persistentScene().CreateRoot("loader").AddComponent<Loader>();
    loader.StartRoutine(loader.Load("Lobby"));
    EXPECT_EQ(loader.progress, (std::vector<float>{0.0f}));
    Frames(1);
    EXPECT_EQ(scene().name(), "Lobby");
    EXPECT_FALSE(loader.done);
    Frames(1);
    EXPECT_TRUE(loader.done);
    EXPECT_EQ(loader.progress, (std::vector<float>{0.0f, 1.0f}));
}

} // namespace
} // namespace platform::engine::testing
