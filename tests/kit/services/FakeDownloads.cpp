/*
 * Start queues a request and returns its handle without ending it. The request ends later by one
 * of two routes: Update takes every pending request whose address has a served answer, while
 * Finish and Fail take the oldest one for an address. Both routes remove the request from the
 * pending list first and then call End, which chooses between failure and success.
 */
#include "tests/kit/services/FakeDownloads.hpp"

#include <algorithm>

namespace platform::services {

engine::AsyncHandle<std::string> FakeDownloads::Start(const std::string& url, std::size_t maxBytes) {
    auto op = engine::MakeAsync<std::string>();
    requested_.push_back(url);
    pending_.push_back({url, maxBytes, op});
    return op;
}

void FakeDownloads::Update() {
    // Due requests are moved out before the first one is ended, so code that calls Start while one
    // ends can add to pending_ without disturbing this loop. Such a new request waits for the next
    // Update.
    std::vector<Request> due;
    std::erase_if(pending_, [&](Request& request) {
        if (!served_.contains(request.url)) {
            return false;
        }
        due.push_back(std::move(request));
        return true;
    });
    for (Request& request : due) {
        // The answer is copied, so it stays in place for later requests of the same address.
        End(request, served_.at(request.url));
    }
}

void FakeDownloads::Serve(const std::string& url, std::string body) {
    served_.insert_or_assign(url, Answer{std::move(body), {}});
}

void FakeDownloads::ServeError(const std::string& url, std::string error) {
    served_.insert_or_assign(url, Answer{{}, std::move(error)});
}

std::vector<FakeDownloads::Request>::iterator FakeDownloads::Oldest(const std::string& url) {
    return std::find_if(pending_.begin(), pending_.end(), [&](const Request& request) { return request.url == url; });
}

void FakeDownloads::End(Request& request, Answer answer) {
    if (!answer.error.empty()) {
        request.op->Fail(std::move(answer.error));
    } else if (answer.body.size() > request.maxBytes) {
        // The cap itself is allowed: with maxBytes 4, a body of 4 bytes succeeds and one of 5
        // fails.
        request.op->Fail("too large");
    } else {
        request.op->Succeed(std::move(answer.body));
    }
}

bool FakeDownloads::Finish(const std::string& url, std::string body) { return EndOldest(url, {std::move(body), {}}); }

bool FakeDownloads::Fail(const std::string& url, std::string error) {
    // End reads an empty error as success, so an empty text is replaced to make the request fail.
    return EndOldest(url, {{}, error.empty() ? "failed" : std::move(error)});
}

bool FakeDownloads::EndOldest(const std::string& url, Answer answer) {
    const auto found = Oldest(url);
    if (found == pending_.end()) {
        return false;
    }
    Request request = std::move(*found);
    pending_.erase(found);
    End(request, std::move(answer));
    return true;
}

bool FakeDownloads::Progress(const std::string& url, float progress) {
    const auto found = Oldest(url);
    if (found == pending_.end()) {
        return false;
    }
    found->op->ReportProgress(progress);
    return true;
}

} // namespace platform::services
