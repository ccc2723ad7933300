#pragma once

#include <string>
#include <vector>

namespace platform::web {

struct WebRequest {
    // "GET" or "POST".
    std::string method = "GET";
    std::string url;
    // Sent only with POST.
    std::string body;
    // Whole header lines, "Name: value".
    std::vector<std::string> headers;
};

} // namespace platform::web
