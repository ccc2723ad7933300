/*
 * Runs several curl transfers through one multi handle, with at most maxActive_ running and the
 * others queued in the order they came. An entry moves from waiting_ to running_ and leaves when
 * it ends; one that cannot start goes to failedAtStart_. Data moves only inside Poll, which also
 * makes all listener calls, so the owner must keep calling it, with Wait in between to sleep.
 */
#include "platform/web/WebTransfers.hpp"

#include "platform/web/detail/CurlTransfer.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace platform::web {

struct WebTransfers::Entry {
    detail::CurlTransfer transfer;
    Listener listener;
    std::uint64_t reportedBytes = 0;
    // Lets the first report go out even while 0 bytes have arrived.
    bool reported = false;

    Entry(const WebRequest& request, const WebLimits& limits, Listener newListener)
        : transfer(request, limits), listener(std::move(newListener)) {}
};

// A maximum of 0 would leave every request waiting forever, so it counts as 1.
WebTransfers::WebTransfers(std::size_t maxActive) : maxActive_(std::max<std::size_t>(maxActive, 1)) {
    detail::InitialiseCurlOnce();
    multi_ = curl_multi_init();
}

WebTransfers::~WebTransfers() {
    for (const auto& entry : running_) {
        // Handles leave the multi handle while both still exist; transfers cut off here get no
        // onDone.
        curl_multi_remove_handle(multi_, entry->transfer.Easy());
    }
    if (multi_ != nullptr) {
        curl_multi_cleanup(multi_);
    }
}

void WebTransfers::Start(const WebRequest& request, const WebLimits& limits, Listener listener) {
    auto entry = std::make_unique<Entry>(request, limits, std::move(listener));
    if (!entry->transfer.StartError().empty() || multi_ == nullptr) {
        // The failure is told by the next Poll, so a listener is never called from inside Start.
        failedAtStart_.push_back(std::move(entry));
        return;
    }
    waiting_.push_back(std::move(entry));
    StartWaiting();
}

void WebTransfers::StartWaiting() {
    while (running_.size() < maxActive_ && !waiting_.empty()) {
        auto entry = std::move(waiting_.front());
        waiting_.pop_front();
        if (curl_multi_add_handle(multi_, entry->transfer.Easy()) != CURLM_OK) {
            failedAtStart_.push_back(std::move(entry));
            continue;
        }
        running_.push_back(std::move(entry));
    }
}

struct WebTransfers::Ended {
    std::unique_ptr<Entry> entry;
    WebResponse response;
};

struct WebTransfers::ProgressReport {
    // Points into a heap-allocated Entry, so it stays valid when running_ grows.
    Listener* listener;
    std::uint64_t received;
    std::optional<std::uint64_t> expected;
};

std::vector<WebTransfers::Ended> WebTransfers::TakeEnded() {
    std::vector<Ended> ended;
    for (auto& entry : std::exchange(failedAtStart_, {})) {
        WebResponse response;
        response.error = entry->transfer.StartError().empty() ? "transfer not accepted" : entry->transfer.StartError();
        ended.push_back({std::move(entry), std::move(response)});
    }
    if (multi_ == nullptr || running_.empty()) {
        return ended;
    }
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        const auto found = std::find_if(running_.begin(), running_.end(), [&](const auto& entry) {
            return entry->transfer.Easy() == message->easy_handle;
        });
        if (message->msg != CURLMSG_DONE || found == running_.end()) {
            continue;
        }
        curl_multi_remove_handle(multi_, (*found)->transfer.Easy());
        WebResponse response = (*found)->transfer.Finish(message->data.result);
        ended.push_back({std::move(*found), std::move(response)});
        // The emptied slot must go before the next search, which dereferences every entry.
        running_.erase(found);
    }
    return ended;
}

std::vector<WebTransfers::ProgressReport> WebTransfers::ProgressDue() {
    std::vector<ProgressReport> due;
    for (const auto& entry : running_) {
        const std::uint64_t received = entry->transfer.Received();
        if (entry->listener.onProgress && (!entry->reported || received != entry->reportedBytes)) {
            entry->reported = true;
            entry->reportedBytes = received;
            due.push_back({&entry->listener, received, entry->transfer.Expected()});
        }
    }
    return due;
}

void WebTransfers::Poll() {
    // Ended transfers leave running_ first, which frees their slots for StartWaiting and spares
    // them a late progress report. The local list keeps their entries alive until onDone has
    // returned.
    std::vector<Ended> ended = TakeEnded();
    const std::vector<ProgressReport> progress = ProgressDue();
    StartWaiting();
    // Listeners run last, on a settled state, so they may start new transfers.
    for (const ProgressReport& report : progress) {
        report.listener->onProgress(report.received, report.expected);
    }
    for (Ended& done : ended) {
        if (done.entry->listener.onDone) {
            done.entry->listener.onDone(std::move(done.response));
        }
    }
}

void WebTransfers::Wait(std::chrono::milliseconds timeout) {
    if (multi_ != nullptr) {
        // Returns early when there is activity on a transfer, and calls no listener.
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
    }
}

} // namespace platform::web
