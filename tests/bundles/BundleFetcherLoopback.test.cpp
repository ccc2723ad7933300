// Start-up's bundle road over real HTTP on loopback: libcurl downloads, the data folder on
// disk, two runs of the client.
#include "shell/bundles/BundleFetcher.hpp"

#include "BundleFixture.hpp"
#include "platform/services/CurlDownloads.hpp"
#include "platform/services/FolderDataFiles.hpp"
#include "shell/bundles/BundleAddress.hpp"
#include "shell/bundles/BundleErrors.hpp"
#include "tests/kit/TemporaryFolder.hpp"
#include "tests/kit/web/LoopbackWebServer.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace shell::bundles {
namespace {

using namespace std::chrono_literals;

// Runs the fetcher against a real HTTP server, which counts the requests per path. The handler
// does not run on the test's thread, so the mutex guards both the served files and the counts.
class BundleFetcherLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files are in place before the server starts. Tests that need other content replace
        // it afterwards, before their run asks for it.
        Serve("/android/android", fixture_.manifest);
        Serve("/android/scene_lobby", fixture_.lobby);
        server_.Routes().Get(R"(/android/([a-z_]+))",
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 const std::lock_guard lock(mutex_);
                                 // Counted before the lookup, so requests that end in a 404 count
                                 // as well.
                                 ++requests_[request.path];
                                 const auto found = files_.find(request.path);
                                 if (found == files_.end()) {
                                     response.status = 404;
                                     return;
                                 }
                                 response.set_content(found->second, "application/octet-stream");
                             });
        server_.Start();
    }

    // Replaces what the path held, also while the server is running; the next request gets the new
    // bytes.
    void Serve(const std::string& path, std::string bytes) {
        const std::lock_guard lock(mutex_);
        files_[path] = std::move(bytes);
    }
    [[nodiscard]] int Requests(const std::string& path) {
        const std::lock_guard lock(mutex_);
        // The map's [] adds a zero for a path that was not requested yet, which is why this method
        // cannot be const.
        return requests_[path];
    }

    // One run of the client: its own downloads and fetcher, the same data folder.
    struct Run {
        // The data folder and the server belong to the test and outlive the run, so what one run
        // stores is there for the next.
        explicit Run(BundleFetcherLoopbackTest& test)
            : files(test.data_.Path()), fetcher(downloads, files, test.server_.Url("")) {}

        // Frames until the operation ends (10 s at most: a wall-clock guard, not a timing).
        void Await(const platform::engine::AsyncOpBase& op) {
            // If the time runs out, this returns with the operation still pending. The caller's
            // check of the result then fails, where a loop without a limit would hang.
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (!op.IsDone() && std::chrono::steady_clock::now() < deadline) {
                // Downloads first, so the fetcher takes up a finished transfer in the same round.
                downloads.Update();
                fetcher.Update();
                // Gives the transfer time to move on instead of spinning through the loop.
                std::this_thread::sleep_for(1ms);
            }
        }
        // Start-up: the manifest, then the lobby bundle.
        platform::engine::AsyncHandle<Bundle> StartUp() {
            const auto manifest = fetcher.FetchManifest();
            // The manifest must be there before the lobby is asked for: a fetch without it fails
            // at once and that failure is recorded.
            Await(*manifest);
            // EXPECT and not ASSERT, since ASSERT works only in functions that return void.
            EXPECT_TRUE(manifest->Result().has_value()) << manifest->Error();
            auto lobby = fetcher.Fetch("scene_lobby");
            Await(*lobby);
            return lobby;
        }

        platform::services::CurlDownloads downloads;
        platform::services::FolderDataFiles files;
        // Last of the three, because it is constructed from the two above and must be destroyed
        // before them.
        BundleFetcher fetcher;
    };

    testing::BundleFixture fixture_;
    testkit::TemporaryFolder data_;
    tests::kit::LoopbackWebServer server_;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> requests_;
};

TEST_F(BundleFetcherLoopbackTest, FirstRunDownloadsAndCachesSecondRunUsesTheCache) {
    {
        // The block destroys the first run before the second begins, so only the data folder can
        // pass the bundle on.
        Run first(*this);
        const auto lobby = first.StartUp();
        ASSERT_TRUE(lobby->Result().has_value()) << lobby->Error();
        EXPECT_NE(lobby->Result()->archive.Find("scenes/Lobby.json"), nullptr);
    }
    EXPECT_EQ(Requests("/android/android"), 1);
    EXPECT_EQ(Requests("/android/scene_lobby"), 1);
    // Reads the file on disk directly, which shows that the cache holds exactly the bytes that
    // were served.
    EXPECT_EQ(data_.Read(std::filesystem::path(BundleCache::Folder) / ToHex(fixture_.lobbyEntry.sha256)),
              fixture_.lobby);

    Run second(*this);
    const auto lobby = second.StartUp();
    ASSERT_TRUE(lobby->Result().has_value()) << lobby->Error();
    EXPECT_EQ(Requests("/android/android"), 2) << "the manifest comes every run";
    EXPECT_EQ(Requests("/android/scene_lobby"), 1) << "the bundle came from the cache";
}

TEST_F(BundleFetcherLoopbackTest, ANewHashInTheManifestFetchesTheBundleAgain) {
    {
        Run first(*this);
        ASSERT_TRUE(first.StartUp()->Result().has_value());
    }
    // Different content gives a different hash and so a different cache name; the copy kept by the
    // first run no longer answers for this bundle.
    const std::string newer = *bundlepacker::WriteTar(std::vector<bundlepacker::TarFile>{
                                                          {.path = "scenes/Lobby.json", .bytes = R"({"v": 2})"}})
                                   .bytes;
    Serve("/android/scene_lobby", newer);
    // The bundle and its manifest entry have to change together: the new bytes would not match the
    // old entry.
    Serve("/android/android",
          BundleManifest({{.name = "scene_lobby", .size = newer.size(), .sha256 = Sha256(newer)}}).ToText());
    Run second(*this);
    const auto lobby = second.StartUp();
    ASSERT_TRUE(lobby->Result().has_value()) << lobby->Error();
    EXPECT_EQ(*lobby->Result()->archive.Find("scenes/Lobby.json"), R"({"v": 2})");
    EXPECT_EQ(Requests("/android/scene_lobby"), 2);
}

TEST_F(BundleFetcherLoopbackTest, ATamperedBundleIsRefusedFetchedOnceMoreThenReportedAndRetried) {
    Serve("/android/scene_lobby", fixture_.TamperedLobby());
    Run run(*this);
    const auto lobby = run.StartUp();
    ASSERT_TRUE(lobby->Failed());
    EXPECT_EQ(lobby->Error(), errors::Mismatch);
    // The first download and the single repeat after the mismatch, both within one StartUp.
    EXPECT_EQ(Requests("/android/scene_lobby"), 2);
    EXPECT_FALSE(std::filesystem::exists(data_.Path() / BundleCache::Folder / ToHex(fixture_.lobbyEntry.sha256)));

    // The start-up screen's retry, once the server is mended.
    Serve("/android/scene_lobby", fixture_.lobby);
    // Without this the recorded mismatch would be returned again. The manifest was fetched
    // successfully and is kept, so the lobby can be asked for directly.
    run.fetcher.ForgetFailures();
    const auto retry = run.fetcher.Fetch("scene_lobby");
    run.Await(*retry);
    ASSERT_TRUE(retry->Result().has_value()) << retry->Error();
    // The two refused downloads and the one that succeeded.
    EXPECT_EQ(Requests("/android/scene_lobby"), 3);
}

TEST_F(BundleFetcherLoopbackTest, AMissingBundleIsReportedWithTheServersAnswer) {
    const std::string roziz = "scene_roziz";
    // The manifest lists a bundle that the server does not hold, so the name passes the lookup and
    // a request is really sent. The lobby entry stays in because StartUp fetches it.
    Serve("/android/android",
          BundleManifest({fixture_.lobbyEntry, {.name = roziz, .size = 10, .sha256 = {}}}).ToText());
    Run run(*this);
    ASSERT_TRUE(run.StartUp()->Result().has_value());
    const auto missing = run.fetcher.Fetch(roziz);
    run.Await(*missing);
    ASSERT_TRUE(missing->Failed());
    // The download fails before there is anything to compare, so the listed size and hash play no
    // part and the HTTP status becomes the error.
    EXPECT_EQ(missing->Error(), "HTTP 404");
}

} // namespace
} // namespace shell::bundles
