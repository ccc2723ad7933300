// The libcurl client against a one-request HTTP server on loopback.
#include "platform/web/CurlWebClient.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace platform::web {
namespace {

// Answers exactly one request with canned bytes, then closes; gives up after a few seconds
// when nobody connects.
class OneShotHttpServer {
public:
    explicit OneShotHttpServer(std::string response) : response_(std::move(response)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("loopback server failed");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    OneShotHttpServer(const OneShotHttpServer&) = delete;
    OneShotHttpServer& operator=(const OneShotHttpServer&) = delete;
    ~OneShotHttpServer() {
        thread_.join();
        ::close(listener_);
    }

    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The request as received; complete once the client has its answer.
    [[nodiscard]] std::string Received() {
        thread_.join();
        thread_ = std::thread([] {});
        return received_;
    }

private:
    void Serve() {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 5000) != 1) {
            return;
        }
        const int peer = ::accept(listener_, nullptr, nullptr);
        if (peer < 0) {
            return;
        }
        char buffer[4096];
        while (!RequestComplete()) {
            pollfd readable{peer, POLLIN, 0};
            if (::poll(&readable, 1, 5000) != 1) {
                break;
            }
            const ssize_t got = ::recv(peer, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                break;
            }
            received_.append(buffer, static_cast<std::size_t>(got));
        }
        std::size_t sent = 0;
        while (sent < response_.size()) {
            const ssize_t wrote = ::send(peer, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(wrote);
        }
        ::close(peer);
    }

    [[nodiscard]] bool RequestComplete() const {
        const std::size_t end = received_.find("\r\n\r\n");
        if (end == std::string::npos) {
            return false;
        }
        const std::size_t length = received_.find("Content-Length: ");
        if (length == std::string::npos || length > end) {
            return true;
        }
        return received_.size() >= end + 4 + std::stoul(received_.substr(length + 16));
    }

    std::string response_;
    std::string received_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

std::string Response(const std::string& status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
           headers + "\r\n" + body;
}

TEST(CurlWebClientTest, AGetReturnsTheBodyAndAGzipBodyIsDecompressed) {
    const unsigned char gzipped[] = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xab,
                                     0x56, 0xca, 0xcf, 0x56, 0xb2, 0x2a, 0x29, 0x2a, 0x4d, 0xad, 0x05,
                                     0x00, 0x90, 0x5f, 0xd4, 0xa7, 0x0b, 0x00, 0x00, 0x00};
    const struct {
        std::string headers;
        std::string body;
    } cases[] = {
        {"", "plain text"},
        {"Content-Encoding: gzip\r\n", std::string(reinterpret_cast<const char*>(gzipped), sizeof(gzipped))},
    };
    const std::string expected[] = {"plain text", R"({"ok":true})"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        OneShotHttpServer server(Response("200 OK", cases[i].headers, cases[i].body));
        CurlWebClient client;
        EXPECT_EQ(client.Send({.method = "GET", .url = server.Url("/a"), .body = {}, .headers = {}}), expected[i]);
        EXPECT_TRUE(server.Received().starts_with("GET /a HTTP/1.1\r\n"));
    }
}

TEST(CurlWebClientTest, APostCarriesItsBodyAndHeaders) {
    OneShotHttpServer server(Response("200 OK", "", "{}"));
    CurlWebClient client;
    EXPECT_EQ(client.Send({.method = "POST",
                           .url = server.Url("/lobby/login"),
                           .body = R"({"password":"x"})",
                           .headers = {"Content-Type: application/json"}}),
              "{}");
    const std::string request = server.Received();
    EXPECT_TRUE(request.starts_with("POST /lobby/login HTTP/1.1\r\n"));
    EXPECT_NE(request.find("Content-Type: application/json\r\n"), std::string::npos);
    EXPECT_TRUE(request.ends_with("\r\n\r\n{\"password\":\"x\"}"));
}

TEST(CurlWebClientTest, ErrorStatusesOversizedBodiesAndRefusedConnectionsFail) {
    {
        OneShotHttpServer server(Response("500 Internal Server Error", "", "oops"));
        EXPECT_EQ(CurlWebClient().Send({.method = "GET", .url = server.Url("/"), .body = {}, .headers = {}}),
                  std::nullopt);
    }
    {
        OneShotHttpServer server(Response("200 OK", "", std::string(CurlWebClient::MaxBodyBytes + 1, 'x')));
        EXPECT_EQ(CurlWebClient().Send({.method = "GET", .url = server.Url("/"), .body = {}, .headers = {}}),
                  std::nullopt);
    }
    std::string refused;
    {
        OneShotHttpServer server(Response("200 OK", "", ""));
        refused = server.Url("/");
        static_cast<void>(CurlWebClient().Send({.method = "GET", .url = refused, .body = {}, .headers = {}}));
    }
    EXPECT_EQ(CurlWebClient().Send({.method = "GET", .url = refused, .body = {}, .headers = {}}), std::nullopt);
    EXPECT_EQ(CurlWebClient().Send({.method = "GET", .url = "file:///etc/passwd", .body = {}, .headers = {}}),
              std::nullopt);
    EXPECT_EQ(CurlWebClient().Send({.method = "DELETE", .url = refused, .body = {}, .headers = {}}), std::nullopt);
}

} // namespace
} // namespace platform::web
