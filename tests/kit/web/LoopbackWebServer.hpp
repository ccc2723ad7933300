#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace tests::kit {

// An HTTP server on 127.0.0.1 at a free port, for tests of web clients. Add handlers through
// Routes() before Start(); they run on the server's threads. A handler that holds its answer
// back waits in WaitForRelease, which the test ends with Release() or the destructor does.
// The port and addresses exist from Start() on.
class LoopbackWebServer {
public:
    LoopbackWebServer();
    LoopbackWebServer(const LoopbackWebServer&) = delete;
    LoopbackWebServer& operator=(const LoopbackWebServer&) = delete;
    // Wakes every held handler, stops listening and waits for the server's threads.
    ~LoopbackWebServer();

    [[nodiscard]] httplib::Server& Routes() { return server_; }
    void Start();

    [[nodiscard]] std::string Url(std::string_view path) const;
    [[nodiscard]] std::uint16_t Port() const { return port_; }

    // True once Release() was called; false when the server stops first.
    bool WaitForRelease();
    void Release();
    [[nodiscard]] bool Stopping() const { return stopping_; }

    // Requests that reached a handler (counted by the handlers that call Count()).
    void Count() { ++requests_; }
    [[nodiscard]] int Requests() const { return requests_; }

private:
    httplib::Server server_;
    std::uint16_t port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
};

} // namespace tests::kit
