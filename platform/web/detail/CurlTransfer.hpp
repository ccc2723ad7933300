#pragma once

#include "platform/web/WebLimits.hpp"
#include "platform/web/WebRequest.hpp"
#include "platform/web/WebResponse.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

using CURL = void;
struct curl_slist;

namespace platform::web::detail {

// curl's process-wide set-up, done before the first handle of any kind.
void InitialiseCurlOnce();

// One request as a configured curl easy handle: http and https only (redirects too), TLS
// peers and host names verified, bounded by its limits. Owns the handle, its header list and
// the body received so far; lives at a fixed address (curl keeps pointers into it).
class CurlTransfer {
public:
    // A request curl cannot take (an unknown method, no memory) leaves StartError set; such a
    // transfer is never added to a multi.
    CurlTransfer(const WebRequest& request, const WebLimits& limits);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    [[nodiscard]] CURL* Easy() const { return easy_; }
    [[nodiscard]] const std::string& StartError() const { return startError_; }

    // Raw bytes received so far and the length the server declared, if it did.
    [[nodiscard]] std::uint64_t Received() const;
    [[nodiscard]] std::optional<std::uint64_t> Expected() const;

    // How the transfer ended, given curl's result code for it; moves the body out.
    [[nodiscard]] WebResponse Finish(int curlCode);

private:
    static std::size_t Append(char* data, std::size_t size, std::size_t count, void* user);
    [[nodiscard]] bool Configure(const WebRequest& request, const WebLimits& limits);

    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string body_;
    std::size_t maxBytes_ = 0;
    bool overflow_ = false;
    std::string startError_;
    std::unique_ptr<char[]> errorText_;
};

} // namespace platform::web::detail
