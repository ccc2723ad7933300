#pragma once

#include "platform/web/WebLimits.hpp"
#include "platform/web/WebRequest.hpp"
#include "platform/web/WebResponse.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::web {

namespace detail {
class CurlTransfer;
}

// Web transfers over libcurl's multi interface: nothing blocks and no thread is started.
// The owner calls Poll once per frame; Poll moves every transfer on and calls the listeners.
// At most maxActive transfers run at once; later ones wait in start order. Main thread only
// (the thread that owns it); listeners may start transfers but must not poll or destroy it.
class WebTransfers {
public:
    static constexpr std::size_t DefaultMaxActive = 4;

    struct Listener {
        // Raw bytes received and the declared length, when it changed since the last Poll.
        std::function<void(std::uint64_t received, std::optional<std::uint64_t> expected)> onProgress;
        // Exactly once per started transfer, from Poll (never from Start).
        std::function<void(WebResponse response)> onDone;
    };

    explicit WebTransfers(std::size_t maxActive = DefaultMaxActive);
    WebTransfers(const WebTransfers&) = delete;
    WebTransfers& operator=(const WebTransfers&) = delete;
    // Ends every transfer without calling its listener.
    ~WebTransfers();

    void Start(const WebRequest& request, const WebLimits& limits, Listener listener);

    // Moves transfers on without waiting, then reports progress and ends.
    void Poll();
    // Sleeps until a running transfer has something to do or the timeout passes. For callers
    // that block on purpose; a frame loop never calls it.
    void Wait(std::chrono::milliseconds timeout);

    [[nodiscard]] std::size_t Running() const { return running_.size(); }
    [[nodiscard]] std::size_t Waiting() const { return waiting_.size(); }

private:
    struct Entry;
    struct Ended;
    struct ProgressReport;
    // curl's CURLM, which curl declares as void; curl.h stays out of this header.
    using CurlMulti = void;

    void StartWaiting();
    // Transfers that ended since the last Poll, no longer running.
    [[nodiscard]] std::vector<Ended> TakeEnded();
    [[nodiscard]] std::vector<ProgressReport> ProgressDue();

    CurlMulti* multi_ = nullptr;
    std::size_t maxActive_;
    std::deque<std::unique_ptr<Entry>> waiting_;
    std::deque<std::unique_ptr<Entry>> running_;
    // Failed before they could start; reported by the next Poll.
    std::deque<std::unique_ptr<Entry>> failedAtStart_;
};

} // namespace platform::web
