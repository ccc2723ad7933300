#pragma once

#include <chrono>
#include <cstddef>

namespace platform::web {

// How far one transfer may go before it fails.
struct WebLimits {
    // Largest body accepted, counted after gzip/deflate decoding; a larger answer fails as soon
    // as its declared length or its received bytes pass it.
    std::size_t maxBytes = 32 * 1024 * 1024;
    std::chrono::milliseconds connectTimeout{10'000};
    // From start to the last byte, redirects included: a download that never ends fails here.
    std::chrono::milliseconds totalTimeout{60'000};
    // Redirects followed (to http or https only); 0 follows none.
    long maxRedirects = 5;
};

} // namespace platform::web
