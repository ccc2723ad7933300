// The fetcher's records, verification and cache, with downloads and data files in memory.
#include "shell/bundles/BundleFetcher.hpp"

#include "BundleFixture.hpp"
#include "platform/log/Log.hpp"
#include "shell/bundles/BundleAddress.hpp"
#include "shell/bundles/BundleErrors.hpp"
#include "tests/kit/services/FakeDownloads.hpp"
#include "tests/kit/services/MemoryDataFiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace shell::bundles {
namespace {

using platform::services::FakeDownloads;
using platform::services::MemoryDataFiles;

// Both the fetcher and the expected addresses are built from this base, so the fake downloads
// answer exactly the URLs that the fetcher asks for.
constexpr std::string_view Base = "http://bundles.test/b";

// Drives the fetcher by hand, one frame at a time, with no network or disk. Tests that need
// several runs or a clean state per case build further fetchers of their own and use `fetcher_`
// only where one run is enough.
class BundleFetcherTest : public ::testing::Test {
protected:
    const std::string manifestUrl_ = BundleAddress(Base, ManifestBundleName);
    const std::string lobbyUrl_ = BundleAddress(Base, "scene_lobby");

    // One frame: the downloads, then the fetcher.
    void Frame() {
        // This order lets the fetcher see an answer in the same frame in which it arrives. Answers
        // set up with Serve come through this update; those given by Finish or Fail need only the
        // fetcher's own.
        downloads_.Update();
        fetcher_.Update();
    }
    // Fetches the manifest as start-up does.
    void LoadManifest() {
        downloads_.Serve(manifestUrl_, fixture_.manifest);
        const auto manifest = fetcher_.FetchManifest();
        Frame();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // go on without a manifest.
        ASSERT_TRUE(manifest->Result().has_value()) << manifest->Error();
    }
    [[nodiscard]] long Requests(const std::string& url) const {
        // Counts how often the address was asked for, which is how the tests tell a reused record
        // or a cached copy from a new download.
        return std::ranges::count(downloads_.Requested(), url);
    }

    testing::BundleFixture fixture_;
    FakeDownloads downloads_;
    MemoryDataFiles files_;
    // Declared after the downloads and data files it works with, so it is built after them and
    // destroyed before them.
    BundleFetcher fetcher_{downloads_, files_, std::string(Base)};
    platform::log::Capture log_;
};

TEST_F(BundleFetcherTest, ManifestIsFetchedOnceARunAndRead) {
    downloads_.Serve(manifestUrl_, fixture_.manifest);
    const auto manifest = fetcher_.FetchManifest();
    // Asking only starts the operation: until a frame has run, it is pending and there is no
    // manifest to read.
    EXPECT_FALSE(manifest->IsDone());
    EXPECT_EQ(fetcher_.Manifest(), nullptr);
    Frame();
    ASSERT_TRUE(manifest->Result().has_value());
    ASSERT_NE(fetcher_.Manifest(), nullptr);
    EXPECT_EQ(*fetcher_.Manifest()->Find("scene_lobby"), fixture_.lobbyEntry);
    // Compares the handles themselves: the second call returns the same operation, not a new one
    // with an equal result.
    EXPECT_EQ(fetcher_.FetchManifest(), manifest) << "recorded for the run";
    EXPECT_EQ(Requests(manifestUrl_), 1);
}

TEST_F(BundleFetcherTest, ManifestFailuresStayUntilForgotten) {
    struct Case {
        const char* why;
        // When empty, the download succeeds and delivers `answer`; otherwise it fails with this
        // text.
        std::string error;
        std::string answer;
    };
    const Case cases[] = {
        {"download failed", "HTTP 404", ""},
        {"not JSON", "", "<html>not found</html>"},
        {"hostile entry", "", R"({"format": 1, "bundles": [{"name": "../x", "size": 1, "sha256": ""}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case gets its own downloads and fetcher, since a recorded failure or a counted
        // request would otherwise carry over into the next.
        FakeDownloads downloads;
        BundleFetcher fetcher(downloads, files_, std::string(Base));
        const auto manifest = fetcher.FetchManifest();
        ASSERT_TRUE(c.error.empty() ? downloads.Finish(manifestUrl_, c.answer) : downloads.Fail(manifestUrl_, c.error));
        fetcher.Update();
        EXPECT_TRUE(manifest->Failed());
        EXPECT_EQ(fetcher.Manifest(), nullptr);
        EXPECT_EQ(fetcher.FetchManifest(), manifest) << "a failure stays recorded";
        // Without a manifest a bundle cannot be checked, so the fetch fails at once, with no frame
        // run. This failure is recorded too, which matters for the retry below.
        const auto lobby = fetcher.Fetch("scene_lobby");
        ASSERT_TRUE(lobby->Failed());
        EXPECT_EQ(lobby->Error(), errors::NoManifest);

        // Drops both records, the manifest's and the lobby's. The manifest has to be fetched again
        // before the lobby, or the lobby would fail as it did above.
        fetcher.ForgetFailures();
        downloads.Serve(manifestUrl_, fixture_.manifest);
        const auto again = fetcher.FetchManifest();
        EXPECT_NE(again, manifest) << "the retry starts anew";
        downloads.Update();
        fetcher.Update();
        ASSERT_NE(fetcher.Manifest(), nullptr);
        EXPECT_FALSE(fetcher.Fetch("scene_lobby")->Failed()) << "the failed lobby record was forgotten too";
        // One request for the failed attempt and one for the retry; the repeated FetchManifest
        // calls in between added none.
        EXPECT_EQ(std::ranges::count(downloads.Requested(), manifestUrl_), 2);
    }
}

TEST_F(BundleFetcherTest, ABundleIsFetchedOnceAndSharedWithProgress) {
    LoadManifest();
    const auto first = fetcher_.Fetch("scene_lobby");
    // Asked for while the first fetch is still running, so two callers share one download and one
    // result.
    const auto second = fetcher_.Fetch("scene_lobby");
    EXPECT_EQ(first, second);
    EXPECT_EQ(fetcher_.Recorded("scene_lobby"), first);
    // Recorded only looks up: a bundle that was not asked for gives null.
    EXPECT_EQ(fetcher_.Recorded("scene_roziz"), nullptr);

    // The download's progress reaches the shared operation through the fetcher's update, so a
    // frame is needed before it can be read.
    ASSERT_TRUE(downloads_.Progress(lobbyUrl_, 0.25f));
    Frame();
    EXPECT_FLOAT_EQ(first->Progress(), 0.25f);
    EXPECT_FALSE(first->IsDone());

    ASSERT_TRUE(downloads_.Finish(lobbyUrl_, fixture_.lobby));
    Frame();
    ASSERT_TRUE(first->Result().has_value()) << first->Error();
    EXPECT_FLOAT_EQ(first->Progress(), 1.0f);
    const Bundle& bundle = *first->Result();
    EXPECT_EQ(bundle.entry, fixture_.lobbyEntry);
    ASSERT_NE(bundle.archive.Find("scenes/Lobby.json"), nullptr);
    EXPECT_EQ(fetcher_.Fetch("scene_lobby"), first) << "finished: reused, not fetched again";
    EXPECT_EQ(Requests(lobbyUrl_), 1);
}

TEST_F(BundleFetcherTest, UnknownBundleFailsAtOnceWithoutADownload) {
    LoadManifest();
    // Names are looked up in the manifest before any address is built from them, so
    // "../scene_lobby" fails as plainly unknown. Having a manifest is not enough either: only the
    // bundles it lists can be fetched.
    for (const char* name : {"scene_slot", "android", "../scene_lobby", ""}) {
        SCOPED_TRACE(name);
        const auto fetch = fetcher_.Fetch(name);
        ASSERT_TRUE(fetch->Failed());
        EXPECT_EQ(fetch->Error(), errors::NotInManifest);
    }
    EXPECT_EQ(downloads_.Requested().size(), 1u) << "only the manifest";
}

TEST_F(BundleFetcherTest, ADownloadFailureIsReportedRecordedAndRetriedOnlyWhenAsked) {
    LoadManifest();
    const auto fetch = fetcher_.Fetch("scene_lobby");
    // The download itself fails here, so there are no bytes to compare with the manifest. That
    // sets this case apart from a mismatch, which earns a second request.
    ASSERT_TRUE(downloads_.Fail(lobbyUrl_, "HTTP 503"));
    Frame();
    ASSERT_TRUE(fetch->Failed());
    EXPECT_EQ(fetch->Error(), "HTTP 503");
    EXPECT_EQ(Requests(lobbyUrl_), 1) << "a failed download is not a mismatch: no second one";
    EXPECT_EQ(fetcher_.Fetch("scene_lobby"), fetch) << "later loads fail at once";
    EXPECT_TRUE(log_.Contains("HTTP 503"));

    // Clears only failures. The lobby can be asked for again straight away, because the manifest's
    // successful record survives and no new manifest download is needed.
    fetcher_.ForgetFailures();
    EXPECT_NE(fetcher_.FetchManifest(), nullptr);
    EXPECT_EQ(Requests(manifestUrl_), 1) << "the manifest succeeded: kept";
    const auto retry = fetcher_.Fetch("scene_lobby");
    ASSERT_TRUE(downloads_.Finish(lobbyUrl_, fixture_.lobby));
    Frame();
    EXPECT_TRUE(retry->Result().has_value()) << retry->Error();
}

// A mismatch gets one more download within the same operation. The caller's handle stays pending
// through it and ends with the result of the second answer.
TEST_F(BundleFetcherTest, AMismatchIsDiscardedLoggedAndFetchedOnceMore) {
    struct Case {
        const char* why;
        std::string first;
        std::string second;
        bool succeeds;
    };
    // The short case is cut to 512 bytes, so its size is wrong as well as its hash; it is treated
    // like altered bytes and not as a failed download.
    const Case cases[] = {
        {"tampered, then right", fixture_.TamperedLobby(), fixture_.lobby, true},
        {"short, then right", fixture_.lobby.substr(0, 512), fixture_.lobby, true},
        {"tampered twice", fixture_.TamperedLobby(), fixture_.TamperedLobby(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh store per case, so that the file count at the end belongs to this case alone and
        // no cached copy answers the fetch.
        MemoryDataFiles files;
        FakeDownloads downloads;
        BundleFetcher fetcher(downloads, files, std::string(Base));
        downloads.Serve(manifestUrl_, fixture_.manifest);
        (void)fetcher.FetchManifest();
        downloads.Update();
        fetcher.Update();

        const auto fetch = fetcher.Fetch("scene_lobby");
        ASSERT_TRUE(downloads.Finish(lobbyUrl_, c.first));
        // This one update discards the first answer and already starts the second request, which
        // is why Finish can answer it right below without another frame.
        fetcher.Update();
        EXPECT_FALSE(fetch->IsDone()) << "fetched again";
        EXPECT_TRUE(log_.Contains("scene_lobby does not match the manifest"));
        ASSERT_TRUE(downloads.Finish(lobbyUrl_, c.second));
        fetcher.Update();
        ASSERT_TRUE(fetch->IsDone());
        EXPECT_EQ(fetch->Result().has_value(), c.succeeds);
        EXPECT_EQ(std::ranges::count(downloads.Requested(), lobbyUrl_), 2) << "never a third";
        if (!c.succeeds) {
            EXPECT_EQ(fetch->Error(), errors::Mismatch);
        }
        EXPECT_EQ(files.FileCount(), c.succeeds ? 1u : 0u) << "only matching bytes are kept";
    }
}

TEST_F(BundleFetcherTest, AnOversizedAnswerIsNotRead) {
    LoadManifest();
    const auto fetch = fetcher_.Fetch("scene_lobby");
    // The true bundle followed by 512 extra zero bytes. The operation ends after this one answer:
    // going over the size is a download failure, not a mismatch, so nothing is fetched again.
    ASSERT_TRUE(downloads_.Finish(lobbyUrl_, fixture_.lobby + std::string(512, '\0')));
    Frame();
    ASSERT_TRUE(fetch->Failed());
    EXPECT_EQ(fetch->Error(), "too large") << "capped at the manifest's size";
}

TEST_F(BundleFetcherTest, MatchingBytesThatAreNoSafeArchiveAreRefusedAndNotCached) {
    // The manifest vouches for the bytes, but they hold a path out of the bundle.
    const std::string evil =
        *bundlepacker::WriteTar(std::vector<bundlepacker::TarFile>{{.path = "../x", .bytes = "x"}}).bytes;
    // Size and hash are taken from the bad archive itself, so the comparison with the manifest
    // passes and only reading the archive can refuse it.
    const BundleEntry entry{.name = "scene_lobby", .size = evil.size(), .sha256 = Sha256(evil)};
    // Serves its own manifest instead of calling LoadManifest, which would bring the fixture's
    // entry for the real lobby.
    downloads_.Serve(manifestUrl_, BundleManifest({entry}).ToText());
    (void)fetcher_.FetchManifest();
    Frame();
    const auto fetch = fetcher_.Fetch("scene_lobby");
    ASSERT_TRUE(downloads_.Finish(lobbyUrl_, evil));
    Frame();
    ASSERT_TRUE(fetch->Failed());
    EXPECT_NE(fetch->Error().find("path outside the bundle"), std::string::npos) << fetch->Error();
    // Bytes must pass both the manifest and the archive reader before they are stored, or the next
    // run would find a bad bundle in its cache.
    EXPECT_EQ(files_.FileCount(), 0u);
}

TEST_F(BundleFetcherTest, CacheServesTheNextRunAndADamagedCopyIsFetchedAgain) {
    LoadManifest();
    (void)fetcher_.Fetch("scene_lobby");
    ASSERT_TRUE(downloads_.Finish(lobbyUrl_, fixture_.lobby));
    Frame();
    // A cached bundle is named by the hex of its SHA-256 and not by its bundle name, so a changed
    // bundle gets a new file.
    const platform::services::DataPath cached{.folder = std::string(BundleCache::Folder),
                                              .name = ToHex(fixture_.lobbyEntry.sha256)};
    ASSERT_TRUE(files_.Exists(cached));

    {
        // A new fetcher has no records, so it stands for a restart of the client; only the data
        // files carry over. The manifest address is still served from LoadManifest.
        BundleFetcher nextRun(downloads_, files_, std::string(Base));
        (void)nextRun.FetchManifest();
        downloads_.Update();
        nextRun.Update();
        const auto fetch = nextRun.Fetch("scene_lobby");
        ASSERT_TRUE(fetch->Result().has_value()) << "from the cache, before any frame";
        EXPECT_EQ(Requests(lobbyUrl_), 1);
        EXPECT_EQ(Requests(manifestUrl_), 2) << "the manifest comes every run";
    }

    // Puts wrong bytes under the right name. The name alone proves nothing, so the fetcher has to
    // hash what it reads from the cache.
    ASSERT_EQ(files_.Write(cached, fixture_.TamperedLobby()), std::nullopt);
    BundleFetcher damagedRun(downloads_, files_, std::string(Base));
    (void)damagedRun.FetchManifest();
    downloads_.Update();
    damagedRun.Update();
    const auto fetch = damagedRun.Fetch("scene_lobby");
    // The damaged copy is not an error for the caller: the fetch falls back to a download and
    // stays pending.
    EXPECT_FALSE(fetch->IsDone());
    EXPECT_TRUE(log_.Contains("cached scene_lobby damaged"));
    ASSERT_TRUE(downloads_.Finish(lobbyUrl_, fixture_.lobby));
    damagedRun.Update();
    ASSERT_TRUE(fetch->Result().has_value());
    EXPECT_EQ(files_.Read(cached, 1 << 20).bytes, fixture_.lobby) << "the damaged copy replaced";
}

TEST_F(BundleFetcherTest, AFullDiskLeavesTheBundleUsableForThisRun) {
    LoadManifest();
    // Set before the fetch, so the download and its checks succeed and only storing the bundle
    // fails. That costs a log line, and the result is still delivered.
    files_.FailWrites("no space left");
    const auto fetch = fetcher_.Fetch("scene_lobby");
    ASSERT_TRUE(downloads_.Finish(lobbyUrl_, fixture_.lobby));
    Frame();
    EXPECT_TRUE(fetch->Result().has_value());
    EXPECT_TRUE(log_.Contains("not cached: no space left"));
}

} // namespace
} // namespace shell::bundles
