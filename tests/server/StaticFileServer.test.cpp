// The bundles' HTTP port: static files below one folder and nothing outside it.
#include "server/http/StaticFileServer.hpp"

#include "LoopbackTest.hpp"
#include "platform/log/Log.hpp"
#include "server/game/GameServer.hpp"
#include "server/game/GameServerSettings.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/kit/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace server::http {
namespace {

namespace fs = std::filesystem;

// The text planted in files that must not be served. The cases below look for it in each answer,
// so a leak shows even under an unexpected status.
constexpr std::string_view Secret = "outside the bundle folder";

// The tree holds a served folder with good files, and around and inside it what must stay
// unreachable: files beside the folder, a hidden file, links and a named pipe. The pipe matters
// because opening one for reading normally blocks until a writer appears, which would hang a
// request instead of answering it.
class StaticFileServerTest : public ::testing::Test {
protected:
    StaticFileServerTest() {
        temporary_.Write("outside.txt", Secret);
        temporary_.Write("private/secret", Secret);
        temporary_.Write("bundles/android/android", R"({"format": 1, "bundles": []})");
        temporary_.Write("bundles/android/scene_lobby", std::string(3000, 'L'));
        temporary_.Write("bundles/.hidden", Secret);
        fs::create_symlink(root_ / "outside.txt", served_ / "android/link_out");
        // This link stays inside the folder and its target is served under its own name, yet it is
        // refused like the one leading out: links are not followed wherever they point.
        fs::create_symlink("scene_lobby", served_ / "android/link_in");
        // Here the link is a folder in the middle of the path and the file behind it is an
        // ordinary one, so a check of the last component alone would let it through.
        fs::create_directory_symlink(root_ / "private", served_ / "private");
        ::mkfifo((served_ / "android/pipe").c_str(), 0600);
        // Every failed request logged, so each case below can see its own line.
        server_ = std::make_unique<StaticFileServer>(
            StaticFileServerOptions{.folder = served_, .faultLogInterval = std::chrono::seconds(0)});
    }
    // The request target goes out exactly as written: no encoding, no normalising.
    [[nodiscard]] httplib::Result Get(const std::string& target) const {
        httplib::Client client("127.0.0.1", server_->Port());
        client.set_url_encode(false);
        return client.Get(target.c_str());
    }

    ::testkit::TemporaryFolder temporary_;
    // Members are initialised in the order they are declared, and each path is built from the one
    // before. The server comes last, so it is destroyed first, while its folder still exists.
    const fs::path root_ = temporary_.Path();
    const fs::path served_ = root_ / "bundles";
    platform::log::Capture log_;
    std::unique_ptr<StaticFileServer> server_;
};

TEST_F(StaticFileServerTest, ServesTheFilesBelowItsFolder) {
    const auto manifest = Get("/android/android");
    // The result is empty when no answer came at all, and reading a status from it would be
    // invalid, so the test stops here in that case.
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->status, 200);
    EXPECT_EQ(manifest->body, R"({"format": 1, "bundles": []})");
    EXPECT_EQ(manifest->get_header_value("Content-Type"), "application/octet-stream");
    // The query string takes no part in finding the file and is left out of the log line checked
    // below.
    const auto lobby = Get("/android/scene_lobby?v=2");
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->status, 200);
    EXPECT_EQ(lobby->body, std::string(3000, 'L'));
    EXPECT_TRUE(log_.Contains("http: GET /android/scene_lobby 200 (3000 bytes) to 127.0.0.1"));
}

TEST_F(StaticFileServerTest, NothingOutsideTheFolderNoListingNoLinks) {
    const std::string outside = (root_ / "outside.txt").string();
    struct Case {
        std::string target;
        // True when the text of the path is enough to refuse it, which logs its own line. False
        // when the path looks harmless and the lookup on disk has to turn it down.
        bool refusedBeforeTheDisk;
    };
    // The escaped rows show that the check sees the decoded path: %2e is a dot and %2f a slash, so
    // /android/..%2f..%2foutside.txt climbs two levels like its plain form. Backslash, double
    // slash, hidden name, trailing slash and a NUL from %00 are refused by their text too. A
    // folder, a link, a pipe and a missing name can only be told apart on disk.
    const Case cases[] = {
        {"/../outside.txt", true},
        {"/android/../../outside.txt", true},
        {"/%2e%2e/outside.txt", true},
        {"/%2E%2E/outside.txt", true},
        {"/android/..%2f..%2foutside.txt", true},
        {"/android%2f..%2f..%2foutside.txt", true},
        {"/..\\outside.txt", true},
        {"//etc/passwd", true},
        {"/" + outside, true},
        {outside, false}, // read below the folder, where it is missing
        {"/.hidden", true},
        {"/android/", true},
        {"/", true},
        {"/android/android%00.txt", true},
        {"/etc/passwd", false},
        {"/android", false},
        {"/android/link_out", false},
        {"/android/link_in", false},
        {"/private/secret", false},
        {"/android/pipe", false},
        {"/android/missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // A fresh capture for each case, so a line logged for an earlier target cannot satisfy
        // this one.
        platform::log::Capture log;
        const auto answer = Get(c.target);
        ASSERT_TRUE(answer);
        // The same 404 for a refused path and a missing file, so the answer does not reveal what
        // exists outside.
        EXPECT_EQ(answer->status, 404);
        EXPECT_EQ(answer->body.find(Secret), std::string::npos);
        EXPECT_EQ(log.Contains("http: refused a path from 127.0.0.1"), c.refusedBeforeTheDisk)
            << "the request reached the server as written";
    }
}

TEST_F(StaticFileServerTest, AFloodOfBadRequestsLogsAFewLines) {
    // An hour: however slow the machine, the whole flood falls in one interval.
    server_ = std::make_unique<StaticFileServer>(
        StaticFileServerOptions{.folder = served_, .faultLogInterval = std::chrono::hours(1)});
    platform::log::Capture log;
    // Twenty refused paths and twenty missing files take turns, and together they may leave one
    // line: both kinds of fault share a single limit.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(Get(i % 2 == 0 ? "/../outside.txt" : "/android/missing" + std::to_string(i)));
    }
    ASSERT_TRUE(Get("/android/android"));
    std::size_t faults = 0;
    for (const std::string& line : log.Lines()) {
        // The conditional takes the whole of both searches as its condition, so a line adds 1 at
        // most even if it matches twice. The spaces around 404 keep it from matching inside a
        // longer number.
        faults += line.find("refused") != std::string::npos || line.find(" 404 ") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(faults, 1u) << "the first; the rest are summed up once the interval has passed";
    EXPECT_TRUE(log.Contains("http: GET /android/android 200")) << "a file served is always logged";
}

TEST_F(StaticFileServerTest, OnlyReads) {
    httplib::Client client("127.0.0.1", server_->Port());
    for (const auto& answer : {client.Post("/android/android", "x", "text/plain"),
                               client.Put("/android/android", "x", "text/plain"), client.Delete("/android/android")}) {
        ASSERT_TRUE(answer);
        // Which error the other methods get is left open; they just must not succeed.
        EXPECT_NE(answer->status, 200);
    }
    // Read from disk and not through the server, to show that neither the upload nor the delete
    // touched the file.
    std::ifstream in(served_ / "android/android");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"format": 1, "bundles": []})");
}

TEST_F(StaticFileServerTest, StopClosesThePort) {
    // Taken while the server runs, as the port is needed after the stop.
    const std::uint16_t port = server_->Port();
    server_->Stop();
    // Stopping twice has to be harmless.
    server_->Stop();
    EXPECT_TRUE(log_.Contains("http: closed"));
    httplib::Client client("127.0.0.1", port);
    // Bounds the wait in case the attempt is neither accepted nor refused.
    client.set_connection_timeout(std::chrono::seconds(1));
    EXPECT_FALSE(client.Get("/android/android"));
}

TEST(StaticFileServerPortTest, ATakenPortIsAnError) {
    // A folder that does not exist is accepted by the constructor, so the throw below comes from
    // the port, which this server still holds.
    StaticFileServer first(StaticFileServerOptions{.folder = "/nonexistent"});
    EXPECT_THROW(StaticFileServer(StaticFileServerOptions{.port = first.Port(), .folder = "/nonexistent"}),
                 std::runtime_error);
}

TEST(GameServerHttpTest, TheClientsDefaultBundleAddressIsTheServersDefaultPort) {
    const game::GameServerSettings defaults;
    // No server is started here. The test ties two constants from separate programs together, so
    // changing one default without the other fails.
    EXPECT_EQ(RozIz::client::CPlayer::DefaultBundleBaseAddress,
              "http://" + defaults.bindAddress + ":" + std::to_string(defaults.httpPort));
}

TEST(GameServerHttpTest, ServesTheBundlesFolderWhenOneIsSetAndStopsWithTheServer) {
    game::GameServerSettings settings = testkit::LoopbackTest::TestSettings();
    {
        game::GameServer withoutBundles(settings);
        EXPECT_EQ(withoutBundles.HttpPort(), 0) << "no folder, no HTTP port";
    }
    const ::testkit::TemporaryFolder folder;
    folder.Write("android/android", "manifest");
    // Port 0 lets the system pick a free one, and HttpPort then tells which; the client below
    // needs that real number.
    settings.httpPort = 0;
    settings.bundlesFolder = folder.Path().string();
    game::GameServer server(settings);
    ASSERT_NE(server.HttpPort(), 0);
    httplib::Client client("127.0.0.1", server.HttpPort());
    const auto answer = client.Get("/android/android");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "manifest");
    server.Stop();
    client.set_connection_timeout(std::chrono::seconds(1));
    EXPECT_FALSE(client.Get("/android/android"));
}

} // namespace
} // namespace server::http
