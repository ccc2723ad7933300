#include "tests/kit/web/LoopbackWebServer.hpp"

#include <chrono>
#include <stdexcept>

namespace tests::kit {

LoopbackWebServer::LoopbackWebServer() {
    // One request per connection: no kept-alive connection holds a server thread at the end.
    server_.set_keep_alive_max_count(1);
}

LoopbackWebServer::~LoopbackWebServer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    server_.stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void LoopbackWebServer::Start() {
    // Bound only here: the server closes its socket on stop only once it has listened.
    const int port = server_.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        throw std::runtime_error("loopback web server: no port");
    }
    port_ = static_cast<std::uint16_t>(port);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string LoopbackWebServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

bool LoopbackWebServer::WaitForRelease() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return released_ || stopping_; });
    return released_ && !stopping_;
}

void LoopbackWebServer::Release() {
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

} // namespace tests::kit
