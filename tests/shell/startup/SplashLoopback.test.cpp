// The client's start against a bundle server on loopback: real downloads, the data folder on
// disk, two runs.
#include "SplashRun.hpp"

#include "app/bundle_packer/BundlePacker.hpp"
#include "platform/services/CurlDownloads.hpp"
#include "platform/services/FolderDataFiles.hpp"
#include "platform/services/HeadlessAppControl.hpp"
#include "shell/bundles/BundleCache.hpp"
#include "tests/kit/TemporaryFolder.hpp"
#include "tests/kit/services/FakeServices.hpp"
#include "tests/kit/web/LoopbackWebServer.hpp"

#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace shell::startup::testing {
namespace {

using namespace std::chrono_literals;

// The services of one run: real downloads and data files, fakes for the rest.
struct RealServices {
    explicit RealServices(const std::filesystem::path& dataFolder) : files(dataFolder) {}

    platform::services::CurlDownloads downloads;
    platform::services::FolderDataFiles files;
    platform::services::FakeServices fakes;
    // Declared last because members are built in order of declaration: the initialiser names
    // downloads, files and fakes, which must exist by then.
    platform::services::Services services{.downloads = downloads,
                                          .files = files,
                                          .images = fakes.images,
                                          .credentials = fakes.credentials,
                                          .device = fakes.device,
                                          .reachability = fakes.reachability,
                                          .app = fakes.app,
                                          .links = fakes.links,
                                          .store = fakes.store};
};

// GoogleTest builds a new fixture for each test, so the data folder starts fresh and the request
// counts at zero. A test may swap what the server hands out at any time through Serve, even in the
// middle of a run.
class SplashLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manifest is served under the platform's own name, beside the bundles it lists, so
        // both addresses fit the one route below.
        Serve("/android/android", lobby.manifest);
        Serve("/android/scene_lobby", lobby.bytes);
        server.Routes().Get(R"(/android/([a-z_]+))",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                // The web server runs handlers on its own threads while the test
                                // thread calls Serve and Requests, so both maps are touched only
                                // under this lock.
                                const std::lock_guard lock(mutex);
                                // Counted before the lookup, so a request that ends in 404 counts
                                // too.
                                ++requests[request.path];
                                const auto found = files.find(request.path);
                                if (found == files.end()) {
                                    response.status = 404;
                                    return;
                                }
                                response.set_content(found->second, "application/octet-stream");
                            });
        server.Start();
    }

    // Replaces whatever the path held; a request handled after this returns gets the new bytes.
    void Serve(const std::string& path, std::string bytes) {
        const std::lock_guard lock(mutex);
        files[path] = std::move(bytes);
    }
    [[nodiscard]] int Requests(const std::string& path) {
        const std::lock_guard lock(mutex);
        // A path that was never requested reads as 0, since the map's operator[] adds a zero
        // entry.
        return requests[path];
    }

    // Frames with a pause between them for the network (10 s at most: a guard, not a timing).
    static bool Until(SplashRun& run, const std::function<bool()>& done) {
        // FramesUntil tests the condition before each frame and once more after the last, so a
        // condition that already holds costs neither a pause nor a frame.
        return run.FramesUntil(done, 10'000, [] { std::this_thread::sleep_for(1ms); });
    }
    static bool LobbyOpens(SplashRun& run) {
        return Until(run, [&] { return run.ActiveScene() == "Lobby"; });
    }

    LobbyBundle lobby;
    testkit::TemporaryFolder data;
    tests::kit::LoopbackWebServer server;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::map<std::string, int> requests;
};

TEST_F(SplashLoopbackTest, TheFirstRunDownloadsAndCachesTheLobbyTheSecondTakesItFromTheCache) {
    // A cached bundle's file name is the hex SHA-256 of its bytes, so the test can work out the
    // path before anything is downloaded.
    const auto cached =
        data.Path() / shell::bundles::BundleCache::Folder / shell::bundles::ToHex(shell::bundles::Sha256(lobby.bytes));
    {
        // The block ends the first run before the second starts. The run is destroyed before the
        // services it was given, being declared after them.
        RealServices services(data.Path());
        SplashRun run(services.services, server.Url(""), data.Path());
        ASSERT_TRUE(LobbyOpens(run)) << ::testing::PrintToString(run.driver().Log());
        EXPECT_EQ(run.driver().Text("Canvas/content/header/logOutObj/btnShowLogin"), "Đăng nhập");
    }
    EXPECT_EQ(Requests("/android/android"), 1);
    EXPECT_EQ(Requests("/android/scene_lobby"), 1);
    EXPECT_TRUE(std::filesystem::exists(cached));

    // New services on the same folder: what the second run knows of the lobby can come only from
    // disk. That is why the lobby's count stays at 1 while the manifest's goes to 2.
    RealServices services(data.Path());
    SplashRun run(services.services, server.Url(""), data.Path());
    ASSERT_TRUE(LobbyOpens(run)) << ::testing::PrintToString(run.driver().Log());
    EXPECT_EQ(Requests("/android/android"), 2) << "the manifest comes every run";
    EXPECT_EQ(Requests("/android/scene_lobby"), 1) << "the lobby came from the cache";
}

TEST_F(SplashLoopbackTest, TheLobbyBundleTheBuildPacksFromTheAssetsOpens) {
    const std::filesystem::path assets = ROZIZ_ASSETS_DIR;
    std::ifstream tableFile(assets / "bundles.json");
    std::stringstream tableText;
    tableText << tableFile.rdbuf();
    const auto table = bundlepacker::BundleTable::Parse(tableText.str());
    // Parse and PackBundles return variants. Asserting the alternative first ends the test with a
    // plain failure, where std::get on the wrong one would throw.
    ASSERT_TRUE(std::holds_alternative<bundlepacker::BundleTable>(table));
    const auto packed =
        bundlepacker::PackBundles(assets, std::get<bundlepacker::BundleTable>(table), data.Path() / "out");
    ASSERT_TRUE(std::holds_alternative<bundlepacker::PackResult>(packed));
    // Manifest and lobby are replaced together. The manifest carries the lobby's size and SHA-256,
    // so the packed lobby would not match the fixture's manifest.
    for (const char* bundle : {"android", "scene_lobby"}) {
        Serve(std::string("/android/") + bundle, data.Read(std::filesystem::path("out") / "android" / bundle));
    }
    // The client gets a folder of its own beside "out", so it cannot come upon the packed bundles
    // on disk and has to download them.
    std::filesystem::create_directories(data.Path() / "client");
    RealServices services(data.Path() / "client");
    SplashRun run(services.services, server.Url(""), data.Path() / "client");
    ASSERT_TRUE(LobbyOpens(run)) << ::testing::PrintToString(run.driver().Log());
    EXPECT_TRUE(run.driver().IsActive("Canvas/content/header/logOutObj"));
}

TEST_F(SplashLoopbackTest, ATamperedLobbyIsRefusedTheRetryMessageShowsAndTheRetryOpensTheMendedOne) {
    // The manifest still describes the untouched lobby. The tampered one has the same length, so
    // the size agrees and just the hash can give it away.
    Serve("/android/scene_lobby", lobby.Tampered());
    RealServices services(data.Path());
    SplashRun run(services.services, server.Url(""), data.Path());
    auto& driver = run.driver();
    ASSERT_TRUE(Until(run, [&] { return driver.IsActive("Canvas/failurePanel"); }));
    // The count of 2 shows that a lobby that does not match is fetched a second time before the
    // failure panel appears.
    EXPECT_EQ(Requests("/android/scene_lobby"), 2);
    EXPECT_EQ(run.ActiveScene(), "Splash");
    const auto cacheFolder = data.Path() / shell::bundles::BundleCache::Folder;
    // Either outcome will do: the cache folder was never made, or it was made and holds nothing.
    EXPECT_TRUE(!std::filesystem::exists(cacheFolder) || std::filesystem::is_empty(cacheFolder))
        << "nothing that did not match is kept";

    // The mended bytes must be in place before the click, as the retry downloads again. One more
    // request then suffices: 2 before the click, 3 after.
    Serve("/android/scene_lobby", lobby.bytes);
    driver.Click("Canvas/failurePanel/btnRetry");
    ASSERT_TRUE(LobbyOpens(run)) << ::testing::PrintToString(driver.Log());
    EXPECT_EQ(Requests("/android/scene_lobby"), 3);
}

TEST_F(SplashLoopbackTest, NoBundleServerShowsTheRetryMessage) {
    RealServices services(data.Path());
    // A port nothing listens on: the server's own, once it is gone.
    std::string base;
    {
        tests::kit::LoopbackWebServer gone;
        gone.Start();
        // Url is read while the server runs, and the string outlives the block. When the block
        // ends the server is destroyed, leaving an address with a port but no listener.
        base = gone.Url("");
    }
    SplashRun run(services.services, base, data.Path());
    // A refused connection ends at the same panel as a bundle that fails its check, with the
    // splash scene still active.
    ASSERT_TRUE(Until(run, [&] { return run.driver().IsActive("Canvas/failurePanel"); }));
    EXPECT_EQ(run.ActiveScene(), "Splash");
}

} // namespace
} // namespace shell::startup::testing
