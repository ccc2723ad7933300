#pragma once

#include "platform/services/Downloads.hpp"
#include "platform/web/WebLimits.hpp"
#include "platform/web/WebTransfers.hpp"

#include <chrono>
#include <vector>

namespace platform::services {

// Downloads through the project's libcurl transfers: https with certificate checks, a few
// redirects, a few transfers at once (later ones wait their turn).
class CurlDownloads final : public Downloads {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{10'000};
        // A download that has not ended by then fails: nothing runs for ever.
        std::chrono::milliseconds totalTimeout{120'000};
        long maxRedirects = 5;
        std::size_t maxRunning = web::WebTransfers::DefaultMaxActive;
    };

    CurlDownloads() : CurlDownloads(Options{}) {}
    explicit CurlDownloads(const Options& options);
    // Fails every download still under way with "stopped", so nobody waits for ever.
    ~CurlDownloads() override;

    void Update() override;

private:
    [[nodiscard]] engine::AsyncHandle<std::string> Start(const std::string& url, std::size_t maxBytes) override;

    Options options_;
    web::WebTransfers transfers_;
    std::vector<engine::AsyncHandle<std::string>> underWay_;
};

} // namespace platform::services
