// The popups as a player sees them: drawn with the real text face and the project's art,
// every label of every popup fits its place, and each state is written as a picture (into
// $ROZIZ_SCREENSHOT_DIR when set, else a temporary folder).
#include "messaging/upward/GM.hpp"
#include "messaging/upward/Instance.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/ui/RecordingAudio.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/Ui.hpp"
#include "shell/core/GM.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/widgets/WidgetComponents.hpp"
#include "tests/kit/CallLog.hpp"
#include "tests/kit/LabelsFit.hpp"
#include "tests/kit/RecordingGamePlayController.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/TemporaryFolder.hpp"
#include "tests/sdl/LookBackend.hpp"
#include "tests/sdl/SharedFaces.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace shell::popups::testing {
namespace {

namespace fs = std::filesystem;
using platform::engine::GameObject;
using platform::sdl::testing::LookBackend;

constexpr int Width = 1920;
constexpr int Height = 1080;

platform::engine::EngineConfig Config(const fs::path& dataFolder) {
    platform::engine::EngineConfig config;
    config.dataFolder = dataFolder;
    // A fixed seed keeps the engine's random numbers the same from run to run.
    config.randomSeed = 1;
    return config;
}

// Runs the popup prefab on an engine whose clock the test moves by hand. A test changes a popup
// through the controller, advances until its animation has settled and takes a shot, which also
// checks that the labels fit.
class PopupsLookTest : public ::testing::Test {
protected:
    PopupsLookTest() {
        ui.files().SetRoot(fs::path(ROZIZ_ASSETS_DIR) / "scenes");
        atlas = platform::sdl::BuildSpriteAtlas(fs::path(ROZIZ_ASSETS_DIR) / "sprites" / "ui",
                                                platform::sdl::RasterScales::ForViewWidth(1920), 1, engine.sprites());
        // GoogleTest's ASSERT macros cannot be used in a constructor, so atlas errors are recorded
        // and the set-up carries on.
        EXPECT_TRUE(atlas.errors.empty());
        EXPECT_TRUE(platform::sdl::UploadPages(atlas, renderer.Target()));
        audio.AddClip("button", 0.1);
        shell::widgets::RegisterWidgetComponents(ui.components());
        UIController::Register(ui.components());
        // Returned text reports a load error and nullopt means success. The sprites, the sound and
        // the components are in place before the scene is loaded below.
        engine.scenes().Register("Look", [this](platform::engine::Scene& scene) -> std::optional<std::string> {
            const auto prefab = ui.files().Prefab("popups/UIController");
            if (prefab.prefab == nullptr) {
                return prefab.error;
            }
            scene.CreateRoot("Managers").AddComponent<RozIz::client::GM>();
            platform::engine::Instantiate(*prefab.prefab, scene);
            return std::nullopt;
        });
        engine.scenes().LoadScene("Look");
        Advance(0.1);
    }
    // Shuts down in the destructor's body, while the renderer, audio and UI still exist; the
    // members are destroyed after it, last declared first.
    ~PopupsLookTest() override { engine.Shutdown(); }

    // Runs whole frames of 1/60 s until the time is covered, so a part of a frame rounds up: 0.02
    // s takes two frames.
    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            // The recording audio reads this clock, so it has to move together with the engine's
            // frame time.
            backend.clock_.Advance(1.0 / 60.0);
            engine.RunFrame(1.0 / 60.0);
        }
    }

    UIController& popups() { return *UIController::instance.Get(); }

    // Runs no frame of its own, so the caller must advance first for a change to be in the
    // picture.
    void Shot(const std::string& name) {
        const GameObject* root = engine.scenes().Find("UIController");
        // A failure here leaves Shot alone; the calling test carries on with its next popup.
        ASSERT_NE(root, nullptr);
        testkit::ExpectLabelsFit(*root);
        renderer.Render(engine.drawList(), platform::engine::Color{0.1f, 0.3f, 0.45f, 1.0f});
        const auto error = renderer.SavePng(shots / (name + ".png"));
        EXPECT_FALSE(error.has_value()) << *error;
    }

    // Members are built in this order and depend on it: the folder comes before the paths made
    // from it, and the backend before the engine and audio that take it.
    testkit::TemporaryFolder folder;
    const fs::path dataFolder = folder.Path() / "data";
    const char* keep = std::getenv("ROZIZ_SCREENSHOT_DIR");
    const fs::path shots = keep != nullptr ? fs::path(keep) : folder.Path();
    LookBackend backend{Width, Height};
    platform::engine::Engine engine{backend, Config(dataFolder)};
    platform::ui::RecordingAudio audio{backend.clock_};
    platform::ui::Ui ui{engine, audio};
    platform::sdl::OffscreenRenderer renderer{Width, Height, platform::sdl::testing::SharedFaces()};
    platform::sdl::SpriteAtlas atlas;
};

TEST_F(PopupsLookTest, EveryPopupFitsItsTexts) {
    using messaging::upward::GM;
    popups().Alert("Bạn đã nhận được 50.000 Chip từ quà đăng nhập hằng ngày. Chúc bạn săn cá vui vẻ!", true);
    Advance(0.5);
    Shot("alert");
    popups().HidePopupWhenQuit();
    // The log-out call leaves messages open, so the alert needs a close of its own.
    popups().HideAlert();
    Advance(0.5);

    // The idle confirm with its countdown, at an open table.
    testkit::CallLog log;
    const auto table = std::make_shared<testkit::RecordingGamePlayController>(log);
    messaging::upward::Instance<messaging::upward::GamePlayController>::Register(table);
    testkit::ScopedValue room{RozIz::client::CPlayer::roomType, RozIz::client::RoomType::Freedom};
    // No call opens this confirm: it comes up by itself during the 62.5 s without input.
    Advance(62.5);
    Shot("confirm_afk");
    popups().Stay();
    messaging::upward::Instance<messaging::upward::GamePlayController>::Unregister(table.get());
    popups().ShowConfirm(GM::DELETE_ANNOUNCE, "Bạn có muốn xóa thông báo này không?;12;1");
    Advance(0.5);
    Shot("confirm_delete");
    popups().ShowConfirm(GM::ERROR, "Server đang bảo trì\nVui lòng thử lại sau");
    Advance(0.5);
    Shot("confirm_error");
    popups().ShowConfirm(GM::OUT_OF_MONEY, "");
    Advance(0.5);
    Shot("confirm_out_of_money");
    popups().HideConfirm();
    Advance(0.5);

    // A stored 0 shows as a toggle that is on, so the picture has one toggle on beside two that
    // are off.
    engine.prefs().SetInt("Music", 0);
    popups().ShowSetting(true);
    Advance(0.5);
    Shot("settings");
    popups().ShowSetting(false);
    Advance(0.5);

    popups().AlertWithLink("Phiên bản của bạn đã lỗi thời, vui lòng cập nhật bản mới", "https://example.vn");
    Advance(0.5);
    Shot("alert_link");
    popups().HideAlertWithLink();
    popups().ShowOutOfMoney(true);
    Advance(0.5);
    Shot("out_of_money");
    popups().ShowOutOfMoney(false);
    Advance(0.5);

    popups().ShowToast("<color=yellow>Cá Mập</color> vừa nổ hũ 1.250.000 Chip", 3.0f);
    popups().ShowProgress(0.6f);
    popups().ShowLoading();
    // At 0.8 s the toast has finished its 0.5 s slide and is still in its 3 s hold, so one picture
    // shows it with both other panels.
    Advance(0.8);
    Shot("toast_loading_progress");
}

} // namespace
} // namespace shell::popups::testing
