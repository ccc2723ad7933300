#pragma once

#include "platform/web/WebClient.hpp"
#include "platform/web/WebLimits.hpp"

#include <chrono>
#include <cstddef>

namespace platform::web {

// The blocking web client, one transfer of WebTransfers run to its end: http and https only,
// TLS peers verified, no redirects followed, bounded in time and in body size.
class CurlWebClient final : public WebClient {
public:
    static constexpr std::size_t MaxBodyBytes = 4 * 1024 * 1024;
    static constexpr std::chrono::milliseconds ConnectTimeout{10'000};
    static constexpr std::chrono::milliseconds TotalTimeout{30'000};
    static constexpr WebLimits Limits{
        .maxBytes = MaxBodyBytes, .connectTimeout = ConnectTimeout, .totalTimeout = TotalTimeout, .maxRedirects = 0};

    [[nodiscard]] std::optional<std::string> Send(const WebRequest& request) override;
};

} // namespace platform::web
