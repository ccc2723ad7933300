#include "server/http/StaticFileServer.hpp"

#include "platform/log/Log.hpp"
#include "server/http/FolderFile.hpp"
#include "server/http/ServedPath.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace server::http {

namespace {

// No request carries a body worth reading.
constexpr std::size_t MaxRequestBodyBytes = 1024;

[[nodiscard]] std::string Joined(const std::vector<std::string>& names) {
    std::string path;
    for (const std::string& name : names) {
        path += '/' + name;
    }
    return path;
}

} // namespace

StaticFileServer::StaticFileServer(StaticFileServerOptions options)
    : options_(std::move(options)),
      faultLog_(options_.name + ": ", options_.faultLogInterval),
      server_(std::make_unique<httplib::Server>()) {
    // One request per connection: a kept-alive connection would hold Stop back.
    server_->set_keep_alive_max_count(1);
    server_->set_payload_max_length(MaxRequestBodyBytes);
    // The library's default also sets SO_REUSEPORT, which lets a second server bind the same
    // port and take half of its requests; a taken port must fail instead.
    server_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server_->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        const auto names = ServedPath(request.path);
        if (!names) {
            LogFault("refused a path from " + request.remote_addr);
            response.status = 404;
            return;
        }
        auto file = ReadFolderFile(options_.folder, *names, options_.maxFileBytes);
        switch (file.status) {
        case FolderFileResult::Status::Found:
            response.status = 200;
            Log(request.method + " " + Joined(*names) + " 200 (" + std::to_string(file.bytes.size()) + " bytes) to " +
                request.remote_addr);
            // Moved in, not copied as set_content would: a bundle is up to tens of MiB.
            response.body = std::move(file.bytes);
            response.set_header("Content-Type", "application/octet-stream");
            return;
        case FolderFileResult::Status::Missing:
            response.status = 404;
            break;
        case FolderFileResult::Status::TooLarge:
        case FolderFileResult::Status::Failed:
            response.status = 500;
            break;
        }
        LogFault(request.method + " " + Joined(*names) + " " + std::to_string(response.status) + " to " +
                 request.remote_addr);
    });
    const int port = options_.port == 0
                         ? server_->bind_to_any_port(options_.bindAddress)
                         : (server_->bind_to_port(options_.bindAddress, options_.port) ? options_.port : -1);
    if (port <= 0) {
        throw std::runtime_error(options_.name + ": cannot listen on " + options_.bindAddress + ":" +
                                 std::to_string(options_.port));
    }
    port_ = static_cast<std::uint16_t>(port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stop only closes a socket the server has begun to listen on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Log("listening on " + options_.bindAddress + ":" + std::to_string(port_) + ", files from " +
        options_.folder.string());
}

StaticFileServer::~StaticFileServer() { Stop(); }

void StaticFileServer::Stop() {
    if (!thread_.joinable()) {
        return;
    }
    server_->stop();
    thread_.join();
    Log("closed");
}

void StaticFileServer::Log(const std::string& line) const { platform::log::Debug(options_.name + ": " + line); }

void StaticFileServer::LogFault(const std::string& line) {
    const std::lock_guard lock(faultLogMutex_);
    faultLog_.Note(std::chrono::steady_clock::now(), line);
}

} // namespace server::http
