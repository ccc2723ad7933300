#pragma once

#include "platform/web/WebRequest.hpp"

#include <optional>
#include <string>

namespace platform::web {

// Single web requests whose response body is read as text. Blocks the calling thread until
// the request ends; one request at a time per instance.
class WebClient {
public:
    WebClient() = default;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;
    virtual ~WebClient() = default;

    // The body of a 2xx response, gzip and deflate bodies decompressed; nullopt on any
    // failure: no network, TLS, a status outside 200..299, a body past the limit, time-out.
    [[nodiscard]] virtual std::optional<std::string> Send(const WebRequest& request) = 0;
};

} // namespace platform::web
