#include "platform/web/CurlWebClient.hpp"

#include "platform/web/WebTransfers.hpp"

namespace platform::web {

std::optional<std::string> CurlWebClient::Send(const WebRequest& request) {
    WebTransfers transfers(1);
    std::optional<WebResponse> response;
    transfers.Start(request, Limits,
                    {.onProgress = {}, .onDone = [&](WebResponse done) { response = std::move(done); }});
    // The total time-out ends every transfer, so this loop ends too.
    for (transfers.Poll(); !response; transfers.Poll()) {
        transfers.Wait(std::chrono::milliseconds{100});
    }
    if (!response->Ok()) {
        return std::nullopt;
    }
    return std::move(response->body);
}

} // namespace platform::web
