// The picture cache over real HTTP on loopback: libcurl downloads, PNG files in a data folder on
// disk, two runs of the client.
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/HeadlessBackend.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/CurlDownloads.hpp"
#include "platform/services/FolderDataFiles.hpp"
#include "platform/services/PngJpegCodec.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/pictures/TextureCache.hpp"
#include "tests/kit/TemporaryFolder.hpp"
#include "tests/kit/services/FakeServices.hpp"
#include "tests/kit/web/LoopbackWebServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace shell::pictures {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::services::Picture;

// Pictures above 64 x 64 pixels are refused in these runs.
constexpr platform::services::ImageLimits Limits{.maxWidth = 64, .maxHeight = 64, .maxBytes = 1024 * 1024};

// Red rises and blue falls with the pixel index, so in the 8 x 6 picture no two pixels are alike
// and a lost or shifted one breaks the comparison. Above 256 pixels the values wrap around, which
// is fine for the large picture, as its content is never compared. PNG is lossless, so a picture
// that went through encoding and decoding can be compared for equality.
Picture Gradient(int width, int height) {
    Picture picture{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        picture.rgba.insert(picture.rgba.end(),
                            {static_cast<std::uint8_t>(i), 0x80, static_cast<std::uint8_t>(255 - i), 0xFF});
    }
    return picture;
}

// Serves two encoded pictures over HTTP and counts the requests for each path. The handler runs on
// a thread of the server while the test reads the counts on its own, so both go through mutex_.
class TextureCacheLoopbackTest : public ::testing::Test {
protected:
    TextureCacheLoopbackTest() {
        // This codec is made without Limits, and so can encode the 100 x 80 picture that the codec
        // of a Run refuses.
        const platform::services::PngJpegCodec codec;
        // The map is filled before the server starts; from then on the handler only looks pictures
        // up in it.
        pictures_["/avatar.png"] = *codec.EncodePng(avatar_);
        pictures_["/big.png"] = *codec.EncodePng(Gradient(100, 80));
        server_.Routes().Get(R"(/([a-z]+\.png))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            // Counted before the answer is written, so by the time a client has its picture the
            // request is already in the count.
            ++requests_[request.path];
            response.set_content(pictures_.at(request.path), "image/png");
        });
        server_.Start();
    }
    // A path that was never requested gives 0, because operator[] adds a zero entry; that is also
    // why the method is not const.
    [[nodiscard]] int Requests(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return requests_[path];
    }
    // Relative to the data folder: it can go straight to data_.Write, or be joined to data_.Path()
    // for a look at the disk.
    [[nodiscard]] static fs::path CacheFile(const std::string& url) {
        return fs::path("download") / TextureCache::FileOf(url).name;
    }

    // One run of the client: its own engine and services over the same data folder.
    struct Run {
        // The limits belong to the codec that the cache decodes with, so the 64 x 64 cap applies
        // to whatever this run fetches.
        explicit Run(const fs::path& folder) : files(folder), images(Limits) {}

        // The picture the cache routine delivers for url (10 s at most: a wall-clock guard for
        // the loopback transfer, not a timing).
        std::optional<Picture> Fetch(const std::string& url) {
            bool delivered = false;
            std::optional<Picture> picture;
            host.StartRoutine(TextureCache::GetTexture(services, url, [&](std::optional<Picture> result) {
                delivered = true;
                picture = std::move(result);
            }));
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            // Nothing else drives the engine, so the loop has to step it for the routine to get
            // on. Each turn is one frame of 1/60 s in engine time, and the short sleep gives the
            // transfer real time instead of spinning.
            while (!delivered && std::chrono::steady_clock::now() < deadline) {
                backend.Step(engine, 1, 1.0 / 60.0);
                std::this_thread::sleep_for(1ms);
            }
            // Tells a routine that never delivered from one that delivered no picture; both would
            // return nullopt.
            EXPECT_TRUE(delivered);
            return picture;
        }

        // Members are initialised in the order of declaration: the services first, then the bundle
        // made from them, then the engine on its backend, and last the context and the host, which
        // need the engine. Reordering them would use members before they exist.
        platform::services::CurlDownloads downloads;
        platform::services::FolderDataFiles files;
        platform::services::PngJpegCodec images;
        // Fills the places in the bundle that these tests do not put a real service in.
        platform::services::FakeServices others;
        platform::services::Services services{.downloads = downloads,
                                              .files = files,
                                              .images = images,
                                              .credentials = others.credentials,
                                              .device = others.device,
                                              .reachability = others.reachability,
                                              .app = others.app,
                                              .links = others.links,
                                              .store = others.store};
        platform::engine::HeadlessBackend backend;
        platform::engine::Engine engine{backend};
        shell::context::ScreenContext context{engine, services};
        platform::engine::Component& host{
            engine.scenes().activeScene().CreateRoot("host").AddComponent<platform::engine::Component>()};
    };

    const Picture avatar_ = Gradient(8, 6);
    testkit::TemporaryFolder data_;
    tests::kit::LoopbackWebServer server_;
    std::mutex mutex_;
    std::map<std::string, std::string> pictures_;
    std::map<std::string, int> requests_;
};

TEST_F(TextureCacheLoopbackTest, TheSecondRunShowsThePictureWithoutDownloadingIt) {
    const std::string url = server_.Url("/avatar.png");
    {
        // The block ends the first run, with its engine and services, before the second begins.
        // Only the file in the data folder can carry the picture over, and the single request
        // shows that it did.
        Run first(data_.Path());
        EXPECT_EQ(first.Fetch(url), avatar_);
        // The read cap of 1 << 20 bytes equals the maxBytes of Limits, 1024 * 1024.
        EXPECT_EQ(first.images.Decode(first.files.Read(TextureCache::FileOf(url), 1 << 20).bytes.value()).picture,
                  avatar_)
            << "kept as PNG";
    }
    Run second(data_.Path());
    EXPECT_EQ(second.Fetch(url), avatar_);
    EXPECT_EQ(Requests("/avatar.png"), 1);
}

TEST_F(TextureCacheLoopbackTest, ACorruptCacheFileIsDownloadedAgainAndReplaced) {
    const std::string url = server_.Url("/avatar.png");
    // The content starts with the genuine PNG signature, so a check of the first bytes alone would
    // take it for a picture; only decoding shows that it is broken.
    data_.Write(CacheFile(url), "\x89PNG\r\n\x1a\n cut short");
    Run run(data_.Path());
    EXPECT_EQ(run.Fetch(url), avatar_);
    EXPECT_EQ(Requests("/avatar.png"), 1);
    EXPECT_EQ(run.images.Decode(run.files.Read(TextureCache::FileOf(url), 1 << 20).bytes.value()).picture, avatar_);
    EXPECT_EQ(run.Fetch(url), avatar_);
    EXPECT_EQ(Requests("/avatar.png"), 1) << "the replaced file serves from now on";
}

TEST_F(TextureCacheLoopbackTest, OtherSchemesAndPicturesBeyondTheCapsAreRefused) {
    Run run(data_.Path());
    // A file curl could read, and the server's own picture by another scheme.
    data_.Write("local.png", pictures_.at("/avatar.png"));
    // The file exists and holds a picture within the caps, so if nothing is delivered the scheme
    // is the reason and not the content.
    const fs::path local = data_.Path() / "local.png";
    // The port is that of the HTTP server, so the count for "/avatar.png" would show a request
    // that got through in spite of the scheme.
    const std::string ftp = "ftp://127.0.0.1:" + std::to_string(server_.Port()) + "/avatar.png";
    for (const std::string& url : {"file://" + local.string(), ftp}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(run.Fetch(url), std::nullopt);
        EXPECT_FALSE(fs::exists(data_.Path() / CacheFile(url)));
    }
    EXPECT_EQ(Requests("/avatar.png"), 0);

    const std::string big = server_.Url("/big.png");
    // Here the address is fine and the download takes place, hence one request. The picture is
    // refused for its 100 x 80 pixels against 64 x 64, and nothing is written to the folder.
    EXPECT_EQ(run.Fetch(big), std::nullopt);
    EXPECT_EQ(Requests("/big.png"), 1);
    EXPECT_FALSE(fs::exists(data_.Path() / CacheFile(big)));
}

} // namespace
} // namespace shell::pictures
