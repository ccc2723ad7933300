#pragma once

#include "server/net/ThrottledLog.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server::http {

struct StaticFileServerOptions {
    // The name in front of its log lines.
    std::string name = "http";
    // An IPv4 literal.
    std::string bindAddress = "127.0.0.1";
    // 0 asks the system for a free port.
    std::uint16_t port = 0;
    // What is served; it need not exist yet (until it does, every file is missing).
    std::filesystem::path folder;
    std::size_t maxFileBytes = 64 * 1024 * 1024;
    // Lines of requests that fail (refused paths, missing files) are held to one per interval,
    // the rest summed up (ThrottledLog): a client cannot fill the log with them.
    std::chrono::steady_clock::duration faultLogInterval = std::chrono::seconds(10);
};

// An HTTP port that serves the regular files below one folder, and nothing else: GET (and
// HEAD) only, paths as ServedPath allows them, no directory listing, no link followed
// (FolderFile). Anything else is 404; a file over maxFileBytes or unreadable is 500. A log
// line per file served; failed requests logged within faultLogInterval; a path is logged only
// when it is one it serves.
//
// Requests are answered on the HTTP library's own threads, from the moment the constructor
// returns until Stop.
class StaticFileServer {
public:
    // Binds and starts listening; throws std::runtime_error when the port cannot be bound.
    explicit StaticFileServer(StaticFileServerOptions options);
    // Stop.
    ~StaticFileServer();
    StaticFileServer(const StaticFileServer&) = delete;
    StaticFileServer& operator=(const StaticFileServer&) = delete;

    [[nodiscard]] std::uint16_t Port() const { return port_; }

    // Stops listening and waits for the requests under way. Idempotent.
    void Stop();

private:
    void Log(const std::string& line) const;
    // From the library's threads.
    void LogFault(const std::string& line);

    StaticFileServerOptions options_;
    std::mutex faultLogMutex_;
    net::ThrottledLog faultLog_;
    std::unique_ptr<httplib::Server> server_;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

} // namespace server::http
