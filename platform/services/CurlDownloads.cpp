/*
 * Runs each download as a web transfer and passes its progress and outcome on to an async handle.
 * The handle is shared by the caller, the transfer's callbacks and underWay_, which lets the
 * destructor fail whatever has not finished.
 */
#include "platform/services/CurlDownloads.hpp"

namespace platform::services {

CurlDownloads::CurlDownloads(const Options& options) : options_(options), transfers_(options.maxRunning) {}

CurlDownloads::~CurlDownloads() {
    for (const auto& op : underWay_) {
        op->Fail("stopped");
    }
}

engine::AsyncHandle<std::string> CurlDownloads::Start(const std::string& url, std::size_t maxBytes) {
    auto op = engine::MakeAsync<std::string>();
    const web::WebLimits limits{.maxBytes = maxBytes,
                                .connectTimeout = options_.connectTimeout,
                                .totalTimeout = options_.totalTimeout,
                                .maxRedirects = options_.maxRedirects};
    transfers_.Start({.method = "GET", .url = url, .body = {}, .headers = {}}, limits,
                     {.onProgress =
                          [op](std::uint64_t received, std::optional<std::uint64_t> expected) {
                              // Without a known, non-zero length there is nothing to divide by and
                              // no progress is reported; 512 of 2048 bytes reports 0.25.
                              if (expected && *expected > 0) {
                                  op->ReportProgress(static_cast<float>(static_cast<double>(received) /
                                                                        static_cast<double>(*expected)));
                              }
                          },
                      .onDone =
                          [op](web::WebResponse response) {
                              if (response.Ok()) {
                                  op->Succeed(std::move(response.body));
                              } else {
                                  op->Fail(std::move(response.error));
                              }
                          }});
    underWay_.push_back(op);
    return op;
}

void CurlDownloads::Update() {
    transfers_.Poll();
    // Swept after the poll, so a download that ended in it leaves the list in the same call.
    std::erase_if(underWay_, [](const auto& op) { return op->IsDone(); });
}

} // namespace platform::services
