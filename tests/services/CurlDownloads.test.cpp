// Downloads through libcurl against a real HTTP server on loopback.
#include "platform/services/CurlDownloads.hpp"

#include "tests/kit/web/LoopbackWebServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace platform::services {
namespace {

using namespace std::chrono_literals;
using Handle = engine::AsyncHandle<std::string>;

// The /half route declares twice this, so its first part brings the progress to 500 / 1000 = 0.5.
constexpr std::size_t HalfBytes = 500;

// Streams `bytes` in chunks of `chunk`, without a declared length, while the client reads.
httplib::ContentProviderWithoutLength Stream(std::size_t bytes, std::size_t chunk,
                                             std::chrono::milliseconds pause = 0ms,
                                             tests::kit::LoopbackWebServer* server = nullptr) {
    // The lambda keeps its own count of bytes sent, hence mutable, and ignores the offset it is
    // given. Each request calls Stream afresh and so starts from zero.
    return [=, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
        // A stream without end would keep its server thread busy for good; returning false breaks
        // it off so that the server can stop.
        if (server != nullptr && server->Stopping()) {
            return false;
        }
        // For 5000 bytes in chunks of 1000, five calls write a block and the sixth lands here and
        // closes the stream.
        if (sent >= bytes) {
            sink.done();
            return true;
        }
        const std::string block(std::min(chunk, bytes - sent), 'x');
        sent += block.size();
        std::this_thread::sleep_for(pause);
        return sink.write(block.data(), block.size());
    };
}

// Joins a loopback server, whose routes are all set before it starts, to a download service with
// default options. Transfers advance through Update, so a test has to keep calling it, mostly
// through the two polling helpers below.
class CurlDownloadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& routes = server_.Routes();
        routes.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("xin chào", "text/plain; charset=utf-8");
        });
        // Half the body, then the rest once the test releases it.
        routes.Get("/half", [this](const httplib::Request&, httplib::Response& res) {
            // The provider is called once for each half: at offset 0 it sends the 'a's at once, at
            // offset 500 it first waits for the release and then sends the 'b's.
            res.set_content_provider(2 * HalfBytes, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset >= HalfBytes && !server_.WaitForRelease()) {
                                             return false;
                                         }
                                         const std::string half(HalfBytes, offset == 0 ? 'a' : 'b');
                                         return sink.write(half.data(), half.size());
                                     });
        });
        // Declares ten gigabytes; the client must give up before reading them.
        routes.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(10'000'000'000ULL, "application/octet-stream",
                                     [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                         const std::string block(std::min<std::size_t>(length, 64 * 1024), 'x');
                                         return sink.write(block.data(), block.size());
                                     });
        });
        // Compressible text: on the wire (gzip, since curl accepts it) it is a few kilobytes.
        routes.Get("/zeros", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4 * 1024 * 1024, '0'), "text/plain");
        });
        // No length is declared here, so the client learns that the body is too large only by
        // counting what arrives.
        routes.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", Stream(5000, 1000));
        });
        // Never answers until the server stops.
        routes.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            server_.WaitForRelease();
            res.set_content("late", "text/plain");
        });
        // A byte every few milliseconds, for ever.
        routes.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", Stream(std::size_t(-1), 1, 5ms, &server_));
        });
        // The number is how many redirects are left: /redirect/5 is sent on five times and the
        // sixth request, for /redirect/0, gets the text.
        routes.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const int left = std::stoi(req.matches[1]);
            if (left == 0) {
                res.set_content("arrived", "text/plain");
            } else {
                res.set_redirect("/redirect/" + std::to_string(left - 1));
            }
        });
        routes.Get(R"(/held/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            // Counted before the wait, so the tests can see how many requests have reached the
            // server while they are all still held.
            server_.Count();
            server_.WaitForRelease();
            res.set_content(req.matches[1], "text/plain");
        });
        server_.Start();
    }

    // Polls as a frame loop would until the download ends; gives up after a few seconds so a
    // fault fails the test instead of hanging it.
    static void RunUntilDone(Downloads& downloads, const Handle& op) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!op->IsDone() && std::chrono::steady_clock::now() < deadline) {
            downloads.Update();
            std::this_thread::sleep_for(1ms);
        }
        // A failed ASSERT leaves only this helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(op->IsDone());
    }

    // Asks the predicate once more after the loop, so a condition met by the last Update still
    // counts. The result goes back to the caller to assert on.
    template <class Predicate>
    static bool RunUntil(Downloads& downloads, Predicate predicate) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!predicate() && std::chrono::steady_clock::now() < deadline) {
            downloads.Update();
            std::this_thread::sleep_for(1ms);
        }
        return predicate();
    }

    // Declared first: destroyed after the downloads, so no transfer outlives its server.
    tests::kit::LoopbackWebServer server_;
    // Destroyed before the server, while that can still answer or drop the open connections.
    CurlDownloads downloads_;
};

TEST_F(CurlDownloadsTest, ATextArrivesAsItsBytes) {
    const Handle op = downloads_.Get(server_.Url("/text"));
    RunUntilDone(downloads_, op);
    EXPECT_EQ(op->Error(), "");
    EXPECT_EQ(op->Result(), "xin chào");
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
}

TEST_F(CurlDownloadsTest, ProgressFollowsTheBytesReceivedOfTheDeclaredLength) {
    const Handle op = downloads_.Get(server_.Url("/half"));
    ASSERT_TRUE(RunUntil(downloads_, [&] { return op->Progress() >= 0.5f; }));
    // Exactly half, since the server sends nothing more until the release.
    EXPECT_FLOAT_EQ(op->Progress(), 0.5f);
    EXPECT_FALSE(op->IsDone());
    server_.Release();
    RunUntilDone(downloads_, op);
    EXPECT_EQ(op->Result(), std::string(HalfBytes, 'a') + std::string(HalfBytes, 'b'));
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
}

TEST_F(CurlDownloadsTest, EveryFailureEndsInAnErrorTextAndNoBody) {
    // The total limit is kept short so the two routes that never finish end soon. /endless keeps
    // sending bytes, so it takes a limit on the whole transfer, not on silence, to end it.
    CurlDownloads quick(CurlDownloads::Options{.connectTimeout = 2'000ms, .totalTimeout = 400ms});
    // The size caps are chosen to fall below the bodies: /chunked sends 5000 bytes against 4000,
    // /text has 9 in UTF-8 against 3, and /zeros unpacks to 4 MiB against 1 MiB. The file and ftp
    // rows show that such schemes are refused with an error that names them.
    const struct {
        std::string url;
        std::size_t maxBytes;
        std::string error; // a part of the error text
    } cases[] = {
        {server_.Url("/missing"), Downloads::DefaultMaxBytes, "HTTP 404"},
        {server_.Url("/huge"), Downloads::DefaultMaxBytes, "too large"},
        {server_.Url("/chunked"), 4000, "too large"},
        {server_.Url("/text"), 3, "too large"},
        {server_.Url("/zeros"), 1024 * 1024, "too large"},  // the cap counts decoded bytes
        {server_.Url("/silent"), Downloads::DefaultMaxBytes, "timed out"},
        {server_.Url("/endless"), Downloads::DefaultMaxBytes, "timed out"},
        {server_.Url("/redirect/6"), Downloads::DefaultMaxBytes, "redirects"},
        {"file:///etc/passwd", Downloads::DefaultMaxBytes, "file"},
        {"ftp://127.0.0.1/", Downloads::DefaultMaxBytes, "ftp"},
        {"not an address", Downloads::DefaultMaxBytes, ""},
    };
    // One service handles all the rows in turn, so a failed transfer must not spoil the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const Handle op = quick.Get(c.url, c.maxBytes);
        RunUntilDone(quick, op);
        EXPECT_TRUE(op->Failed());
        EXPECT_NE(op->Error().find(c.error), std::string::npos) << op->Error();
        // Bytes that came before the failure, or the page sent with a 404, must not be handed out
        // as a result.
        EXPECT_FALSE(op->Result().has_value());
    }
}

// Five redirects are the most that pass, as the failure table above has six refused.
TEST_F(CurlDownloadsTest, AFewRedirectsAreFollowed) {
    const Handle op = downloads_.Get(server_.Url("/redirect/5"));
    RunUntilDone(downloads_, op);
    EXPECT_EQ(op->Result(), "arrived");
}

TEST_F(CurlDownloadsTest, AtMostAFewRunAtOnceAndTheOthersWaitTheirTurn) {
    CurlDownloads two(CurlDownloads::Options{.maxRunning = 2});
    std::vector<Handle> ops;
    for (int i = 0; i < 5; ++i) {
        ops.push_back(two.Get(server_.Url("/held/" + std::to_string(i))));
    }
    // Waits until two requests have really reached the server, so the frames that follow test the
    // limit and not a slow start.
    ASSERT_TRUE(RunUntil(two, [&] { return server_.Requests() == 2; }));
    // However long the first two are held, the others do not start.
    for (int frame = 0; frame < 100; ++frame) {
        two.Update();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(server_.Requests(), 2);
    // The release stays in force, so the three downloads that start only now are not held in their
    // turn.
    server_.Release();
    for (int i = 0; i < 5; ++i) {
        RunUntilDone(two, ops[static_cast<std::size_t>(i)]);
        // Each route answers with its own number, which ties every handle to its request whatever
        // order they finish in.
        EXPECT_EQ(ops[static_cast<std::size_t>(i)]->Result(), std::to_string(i));
    }
    EXPECT_EQ(server_.Requests(), 5);
}

TEST_F(CurlDownloadsTest, DownloadsUnderWayFailWhenTheServiceEnds) {
    // Declared outside the block so the handle outlives the service. The destructor itself has to
    // settle it, since no Update can follow.
    Handle op;
    {
        CurlDownloads shortLived;
        op = shortLived.Get(server_.Url("/silent"));
        shortLived.Update();
    }
    EXPECT_TRUE(op->Failed());
    EXPECT_EQ(op->Error(), "stopped");
}

TEST(CurlDownloadsTlsTest, AServerWhoseCertificateIsNotTrustedIsRefused) {
    httplib::SSLServer server(ROZIZ_SERVICES_TEST_DATA "/self-signed-cert.pem",
                              ROZIZ_SERVICES_TEST_DATA "/self-signed-key.pem");
    ASSERT_TRUE(server.is_valid());
    server.set_keep_alive_max_count(1);
    server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    // Binding before the thread starts makes the port known here, ready for the address below.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    {
        // The inner block ends the service, and with it any open connection, before the server is
        // stopped.
        CurlDownloads downloads;
        const Handle op = downloads.Get("https://127.0.0.1:" + std::to_string(port) + "/");
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!op->IsDone() && std::chrono::steady_clock::now() < deadline) {
            downloads.Update();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(op->Failed());
        // Looks for the reason too, because a refused connection or a timeout would also count as
        // a failure.
        EXPECT_NE(op->Error().find("certificate"), std::string::npos) << op->Error();
    }
    // Stopping makes the listening call return, so the join can finish. A thread destroyed while
    // still joinable would end the process.
    server.stop();
    thread.join();
}

} // namespace
} // namespace platform::services
