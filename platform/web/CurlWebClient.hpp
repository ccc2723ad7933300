#pragma once

#include "platform/web/WebClient.hpp"

#include <chrono>
#include <cstddef>

namespace platform::web {

// The web client over libcurl: http and https only, TLS peers verified, no redirects
// followed, bounded in time and in body size.
class CurlWebClient final : public WebClient {
public:
    static constexpr std::size_t MaxBodyBytes = 4 * 1024 * 1024;
    static constexpr std::chrono::milliseconds ConnectTimeout{10'000};
    static constexpr std::chrono::milliseconds TotalTimeout{30'000};

    CurlWebClient();

    [[nodiscard]] std::optional<std::string> Send(const WebRequest& request) override;
};

} // namespace platform::web
