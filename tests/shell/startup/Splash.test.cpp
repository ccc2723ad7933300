// The first scene on the headless clock, with downloads the test answers.
#include "SplashRun.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/ui/Slider.hpp"
#include "shell/bundles/BundleErrors.hpp"
#include "shell/core/GM.hpp"
#include "shell/startup/AssetBundleManager.hpp"
#include "shell/startup/LoadAssetBundles.hpp"
#include "tests/kit/services/FakeServices.hpp"

namespace shell::startup::testing {
namespace {

using RozIz::client::CPlayer;

constexpr std::string_view Base = "http://bundles.test";

std::string Address(std::string_view bundle) { return std::string(Base) + "/android/" + std::string(bundle); }

class SplashTest : public ::testing::Test {
protected:
    // Sets both answers in advance, so the start-up runs through by itself. A test that wants to
    // stop between steps leaves this out and finishes the downloads by hand.
    void ServeLobby() {
        services.downloads.Serve(Address("android"), lobby.manifest);
        services.downloads.Serve(Address("scene_lobby"), lobby.bytes);
    }

    // Counts over the whole test, retries included.
    [[nodiscard]] int Requests(std::string_view bundle) const {
        const auto& requested = services.downloads.Requested();
        return static_cast<int>(std::count(requested.begin(), requested.end(), Address(bundle)));
    }
    [[nodiscard]] float SliderValue(SplashRun& run) {
        return run.driver().Get<platform::ui::Slider>("Canvas/slider").value();
    }
    // Gives the lobby 30 frames to appear and returns false if it does not.
    bool LobbyOpens(SplashRun& run) {
        return run.FramesUntil([&] { return run.ActiveScene() == "Lobby"; }, 30);
    }

    platform::services::FakeServices services;
    LobbyBundle lobby;
};

TEST_F(SplashTest, TheSplashShowsItsArtThenTheLobbyReplacesIt) {
    SplashRun run(services.Get(), std::string(Base));
    auto& driver = run.driver();
    EXPECT_TRUE(driver.IsActive("Canvas/bg"));
    EXPECT_TRUE(driver.IsActive("Canvas/logo"));
    EXPECT_TRUE(driver.IsActive("Canvas/slider"));
    EXPECT_FALSE(driver.IsActive("Canvas/failurePanel"));
    EXPECT_EQ(SliderValue(run), 0.0f);
    EXPECT_EQ(CPlayer::deviceId, services.device.deviceId);
    EXPECT_TRUE(RozIz::Libs::FacadeWiring::Installed().makeTransport) << "the game-server transport is in place";
    std::vector<float> shown;
    // Records changes only, so the starting 0 is not among them.
    driver.Get<platform::ui::Slider>("Canvas/slider").onValueChanged.AddListener([&](float v) { shown.push_back(v); });

    // The downloads come one after the other: the first one pending is the manifest, and the
    // lobby's bundle is asked for only once that has been answered. Hence the same wait twice.
    ASSERT_TRUE(run.FramesUntil([&] { return services.downloads.Pending() > 0; }, 5));
    ASSERT_TRUE(services.downloads.Finish(Address("android"), lobby.manifest));
    ASSERT_TRUE(run.FramesUntil([&] { return services.downloads.Pending() > 0; }, 5));
    ASSERT_TRUE(services.downloads.Progress(Address("scene_lobby"), 0.4f));
    driver.Frames(1);
    EXPECT_FLOAT_EQ(SliderValue(run), 0.4f) << "the slider shows the lobby bundle's download";
    ASSERT_TRUE(services.downloads.Finish(Address("scene_lobby"), lobby.bytes));
    ASSERT_TRUE(LobbyOpens(run)) << ::testing::PrintToString(driver.Log());
    EXPECT_EQ(shown, (std::vector<float>{0.4f, 1.0f})) << "then full, in the frame the lobby is asked for";
    EXPECT_EQ(driver.Text("Canvas/content/header/logOutObj/btnShowLogin"), "Đăng nhập");
    // The managers of the first scene live on.
    ASSERT_NE(RozIz::client::GM::instance.Get(), nullptr);
    // Objects in the persistent scene are not removed when the lobby replaces the splash.
    EXPECT_EQ(RozIz::client::GM::instance->gameObject().scene(), &driver.engine().scenes().persistentScene());
    EXPECT_NE(game::AssetBundleManager::Instance.Get(), nullptr);
    EXPECT_EQ(RozIz::client::GM::instance->port, 8888);
}

TEST_F(SplashTest, AManifestThatDoesNotComeShowsTheRetryMessageAndRetryingFetchesItAgain) {
    ServeLobby();
    // Replaces the manifest that ServeLobby() has just set; the lobby's bundle stays available but
    // must not be asked for.
    services.downloads.ServeError(Address("android"), "HTTP 503");
    SplashRun run(services.Get(), std::string(Base));
    auto& driver = run.driver();
    ASSERT_TRUE(run.FramesUntil([&] { return driver.IsActive("Canvas/failurePanel"); }, 10));
    EXPECT_EQ(driver.Text("Canvas/failurePanel/message"),
              "Không tải được dữ liệu trò chơi. Vui lòng kiểm tra kết nối mạng rồi thử lại.");
    EXPECT_EQ(driver.Text("Canvas/failurePanel/btnRetry"), "Thử lại");
    EXPECT_FALSE(driver.IsActive("Canvas/slider")) << "the message takes the bar's place";
    EXPECT_EQ(Requests("scene_lobby"), 0);
    EXPECT_EQ(run.ActiveScene(), "Splash");

    services.downloads.Serve(Address("android"), lobby.manifest);
    // The click alone swaps the message for the bar, before another frame runs.
    driver.Click("Canvas/failurePanel/btnRetry");
    EXPECT_FALSE(driver.IsActive("Canvas/failurePanel"));
    EXPECT_TRUE(driver.IsActive("Canvas/slider"));
    ASSERT_TRUE(LobbyOpens(run));
    // The failed fetch and the retry. The bundle needs just one, as nothing of it was fetched the
    // first time.
    EXPECT_EQ(Requests("android"), 2);
    EXPECT_EQ(Requests("scene_lobby"), 1);
}

TEST_F(SplashTest, ALobbyBundleThatDoesNotMatchIsRefusedAndTheRetryFetchesItAgain) {
    ServeLobby();
    // The manifest still describes the untouched bundle, so this one fails the comparison.
    services.downloads.Serve(Address("scene_lobby"), lobby.Tampered());
    SplashRun run(services.Get(), std::string(Base));
    auto& driver = run.driver();
    ASSERT_TRUE(run.FramesUntil([&] { return driver.IsActive("Canvas/failurePanel"); }, 20));
    EXPECT_EQ(Requests("scene_lobby"), 2) << "discarded and fetched once more before giving up";
    EXPECT_EQ(run.ActiveScene(), "Splash");
    // The exact cause is looked for in the log.
    bool logged = false;
    for (const auto& line : driver.Log()) {
        logged = logged || line.find(shell::bundles::errors::Mismatch) != std::string::npos;
    }
    EXPECT_TRUE(logged);

    // A second failure shows the message again; then the server is mended.
    driver.Click("Canvas/failurePanel/btnRetry");
    // The bar starts over, although the failed attempt had moved it.
    EXPECT_EQ(SliderValue(run), 0.0f);
    ASSERT_TRUE(run.FramesUntil([&] { return driver.IsActive("Canvas/failurePanel"); }, 20));
    // Each attempt fetches twice, so two attempts make 4.
    EXPECT_EQ(Requests("scene_lobby"), 4);
    EXPECT_EQ(Requests("android"), 1) << "a manifest that came is kept";

    services.downloads.Serve(Address("scene_lobby"), lobby.bytes);
    driver.Click("Canvas/failurePanel/btnRetry");
    ASSERT_TRUE(LobbyOpens(run));
}

TEST_F(SplashTest, SceneChangesAfterTheLobbyShowThePopupOwnersLoadingPanel) {
    ServeLobby();
    SplashRun run(services.Get(), std::string(Base));
    ASSERT_TRUE(LobbyOpens(run));
    auto& driver = run.driver();
    EXPECT_FALSE(driver.IsActive("UIController/loadingIcon"));
    // The loading icon is up as soon as the call returns and goes away within 20 frames. The lobby
    // is loaded over itself here, which is still a full scene change.
    RozIz::client::GM::instance->LoadScene("Lobby");
    EXPECT_TRUE(driver.IsActive("UIController/loadingIcon"));
    EXPECT_TRUE(run.FramesUntil([&] { return !driver.IsActive("UIController/loadingIcon"); }, 20));
    EXPECT_EQ(Requests("scene_lobby"), 1) << "the bundle of this run is reused";
    EXPECT_EQ(run.ActiveScene(), "Lobby");
}

// The remote switch chain: nothing starts it, but its steps work when called. Each test
// starts with the start-up's own attempt over (the manifest failed, its failure forgotten),
// so only the chain can open a scene.
class SwitchChainTest : public SplashTest {
protected:
    static constexpr std::string_view SwitchUrl = "http://switch.test/doc";

    // FailedStartUp() runs while the arguments are built, so the error is in place before the
    // start-up begins. The services belong to the base class and already exist by then.
    SwitchChainTest() : run(FailedStartUp(services), std::string(Base)) {
        // Gives the chain a "Main" scene to open, holding a single object.
        run.driver().engine().scenes().Register("Main",
                                                [](platform::engine::Scene& scene) -> std::optional<std::string> {
                                                    scene.CreateRoot("minigame");
                                                    return std::nullopt;
                                                });
        // The start-up must have failed before anything is mended; otherwise it could open the
        // lobby itself, and a test could not tell whose scene it sees.
        EXPECT_TRUE(run.FramesUntil([&] { return run.driver().IsActive("Canvas/failurePanel"); }, 10));
        // Without this the recorded failure would answer the chain's own request for the lobby.
        // The good files are served only afterwards, since they replace the error.
        game::AssetBundleManager::Instance->ForgetFailures();
        ServeLobby();
        Splash().url = std::string(SwitchUrl);
    }

    // Returns the services so that it can stand as a constructor argument and still act first.
    static platform::services::Services& FailedStartUp(platform::services::FakeServices& fakes) {
        fakes.downloads.ServeError(Address("android"), "HTTP 503");
        return fakes.Get();
    }

    LoadAssetBundles& Splash() { return run.driver().Get<LoadAssetBundles>("Canvas"); }
    void Answer(std::string_view url, std::string body) { services.downloads.Serve(std::string(url), std::move(body)); }
    // Waits until some scene has replaced the splash, for at most 30 frames. The result is
    // "Splash" if none did.
    std::string Settle() {
        run.FramesUntil([&] { return run.ActiveScene() != "Splash"; }, 30);
        return run.ActiveScene();
    }

    // Declared ahead of the run, so these three are set before the start-up and outlive it. The
    // "old-" values show which addresses a document has replaced.
    testkit::ScopedValue<std::string> checkIp_{CPlayer::urlCheckIp, "old-check"};
    testkit::ScopedValue<std::string> fanpage_{CPlayer::urlFanpage, "old-fanpage"};
    testkit::ScopedValue<std::string> minigame_{CPlayer::urlMinigame, "old-minigame"};
    SplashRun run;
};

TEST_F(SwitchChainTest, AFailedSwitchDocumentShowsTheMinigame) {
    // A document that cannot be fetched still leads to a scene, Main, and leaves the addresses as
    // they were.
    services.downloads.ServeError(std::string(SwitchUrl), "HTTP 500");
    Splash().GetUrl();
    EXPECT_EQ(Settle(), "Main");
    EXPECT_EQ(CPlayer::urlCheckIp, "old-check");
}

TEST_F(SwitchChainTest, AMalformedAnswerEndsTheChain) {
    Answer(SwitchUrl, "{not json");
    Splash().GetUrl();
    // A fixed number of frames, as there is no event to wait for: the test is that nothing
    // happens. Unlike a failed fetch, an unreadable answer opens no scene at all.
    run.driver().Frames(10);
    EXPECT_EQ(run.ActiveScene(), "Splash");
    EXPECT_EQ(CPlayer::urlCheckIp, "old-check");
}

// The replies of the two addresses named in the switch document, the minigame's and the country
// check's, and the scene they should lead to.
struct SwitchCase {
    const char* onOff;
    const char* country;
    const char* expected;
};

class SwitchAnswersTest : public SwitchChainTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchAnswersTest, TheDocumentsKeysAreCopiedAndTheAnswersChooseTheScene) {
    const SwitchCase& c = GetParam();
    Answer(SwitchUrl, R"({"urlCheckIp": "http://ip.test/", "urlMinigame": "http://mini.test/on"})");
    // Built on the "urlMinigame" of the document just served, not on the old value, so the chain
    // gets this answer only if it copied the key first and added the same parameters in the same
    // order.
    Answer("http://mini.test/on?platform=android&version=" + run.driver().engine().application().version() +
               "&provider=SELKAMORN_ADR",
           c.onOff);
    Answer("http://ip.test/", c.country);
    Splash().GetUrl();
    EXPECT_EQ(Settle(), c.expected);
    EXPECT_EQ(CPlayer::urlCheckIp, "http://ip.test/");
    EXPECT_EQ(CPlayer::urlMinigame, "http://mini.test/on");
    EXPECT_EQ(CPlayer::urlFanpage, "old-fanpage") << "a key the document lacks keeps its value";
}

// Main opens when showMini is true, even for VN. Otherwise the country decides: VN in either case
// of letters opens the Lobby, another country opens Main. A missing showMini counts as false, so
// {} with "vn" gives the Lobby; a missing countryCode does not count as VN, so the last case gives
// Main.
INSTANTIATE_TEST_SUITE_P(Answers, SwitchAnswersTest,
                         ::testing::Values(SwitchCase{R"({"showMini": true})", R"({"countryCode": "VN"})", "Main"},
                                           SwitchCase{R"({"showMini": false})", R"({"countryCode": "VN"})", "Lobby"},
                                           SwitchCase{R"({})", R"({"countryCode": "vn"})", "Lobby"},
                                           SwitchCase{R"({"showMini": false})", R"({"countryCode": "US"})", "Main"},
                                           SwitchCase{R"({"showMini": false})", R"({"country": "VN"})", "Main"}));

TEST(SplashSceneNamesTest, BundlesArePairedWithTheirScenes) {
    EXPECT_EQ(LoadAssetBundles::GetSceneByBundleName("scene_lobby"), "Lobby");
    EXPECT_EQ(LoadAssetBundles::GetSceneByBundleName("scene_xocdia"), "XocDia");
    // An unknown bundle gives an empty name, so a caller has to check for that before loading.
    EXPECT_EQ(LoadAssetBundles::GetSceneByBundleName("scene_none"), "");
}

} // namespace
} // namespace shell::startup::testing
