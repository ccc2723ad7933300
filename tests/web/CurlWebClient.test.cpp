// The blocking libcurl client against an HTTP server on loopback.
#include "platform/web/CurlWebClient.hpp"

#include "tests/kit/web/LoopbackWebServer.hpp"

#include <gtest/gtest.h>

#include <mutex>

namespace platform::web {
namespace {

// Each test gets its own server: SetUp registers the routes and then starts it on loopback. Tests
// send a request through Get or a client of their own, compare the returned body, and read back
// what arrived through LastRequest. Handlers run outside the test's thread, so the last request is
// kept behind a mutex. A failed request shows up as std::nullopt, never as a partial body.
class CurlWebClientTest : public ::testing::Test {
protected:
    struct Received {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    void SetUp() override {
        auto& routes = server_.Routes();
        routes.Get("/plain", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("plain text", "text/plain");
        });
        routes.Get("/gzip", [](const httplib::Request&, httplib::Response& res) {
            static const unsigned char gzipped[] = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xab,
                                                    0x56, 0xca, 0xcf, 0x56, 0xb2, 0x2a, 0x29, 0x2a, 0x4d, 0xad, 0x05,
                                                    0x00, 0x90, 0x5f, 0xd4, 0xa7, 0x0b, 0x00, 0x00, 0x00};
            // This header makes the client decompress the body; the content type alone says
            // nothing about compression.
            res.set_header("Content-Encoding", "gzip");
            // The length is passed explicitly because the bytes include zeros. Built from the
            // pointer alone, the string would end at the fourth byte.
            res.set_content(std::string(reinterpret_cast<const char*>(gzipped), sizeof(gzipped)),
                            "application/octet-stream");
        });
        routes.Post("/lobby/login", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("{}", "application/json");
        });
        routes.Get("/error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the limit is the smallest body the client has to refuse.
            res.set_content(std::string(CurlWebClient::MaxBodyBytes + 1, 'x'), "application/octet-stream");
        });
        routes.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/plain"); });
        server_.Start();
    }

    void Record(const httplib::Request& req) {
        const std::lock_guard lock(mutex_);
        received_ = {req.method, req.path, req.get_header_value("Content-Type"), req.body};
    }
    // Returns a copy made under the lock, so a test can compare fields without holding the mutex.
    [[nodiscard]] Received LastRequest() {
        const std::lock_guard lock(mutex_);
        return received_;
    }

    static std::optional<std::string> Get(const std::string& url) {
        return CurlWebClient().Send({.method = "GET", .url = url, .body = {}, .headers = {}});
    }

    tests::kit::LoopbackWebServer server_;
    std::mutex mutex_;
    Received received_;
};

TEST_F(CurlWebClientTest, AGetReturnsTheBodyAndAGzipBodyIsDecompressed) {
    EXPECT_EQ(Get(server_.Url("/plain")), "plain text");
    EXPECT_EQ(LastRequest().method, "GET");
    EXPECT_EQ(LastRequest().path, "/plain");
    // This route does not call Record, so LastRequest would still describe the earlier /plain
    // request here.
    EXPECT_EQ(Get(server_.Url("/gzip")), R"({"ok":true})");
}

TEST_F(CurlWebClientTest, APostCarriesItsBodyAndHeaders) {
    EXPECT_EQ(CurlWebClient().Send({.method = "POST",
                                    .url = server_.Url("/lobby/login"),
                                    .body = R"({"password":"x"})",
                                    .headers = {"Content-Type: application/json"}}),
              "{}");
    const Received request = LastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/lobby/login");
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(request.body, R"({"password":"x"})");
}

TEST_F(CurlWebClientTest, ErrorStatusesOversizedBodiesRedirectsAndRefusedConnectionsFail) {
    EXPECT_EQ(Get(server_.Url("/error")), std::nullopt);
    EXPECT_EQ(Get(server_.Url("/big")), std::nullopt);
    // The redirect target answers with "plain text", so std::nullopt can only mean that the client
    // stopped at the redirect.
    EXPECT_EQ(Get(server_.Url("/moved")), std::nullopt) << "the blocking client follows no redirect";
    std::string refused;
    {
        // Starting a server gives a URL with a real port. Leaving the scope destroys the server
        // before the request is sent, so nothing should be listening there.
        tests::kit::LoopbackWebServer gone;
        gone.Start();
        refused = gone.Url("/");
    }
    EXPECT_EQ(Get(refused), std::nullopt);
    // libcurl can read file URLs by itself, so the client has to restrict the schemes it accepts.
    EXPECT_EQ(Get("file:///etc/passwd"), std::nullopt);
    EXPECT_EQ(CurlWebClient().Send({.method = "DELETE", .url = server_.Url("/plain"), .body = {}, .headers = {}}),
              std::nullopt);
}

} // namespace
} // namespace platform::web
