#pragma once

#include "platform/services/Downloads.hpp"

#include <map>
#include <string>
#include <vector>

namespace platform::services {

// Downloads without a network. A test either serves an address (every request of it, now and
// later, ends so at the next Update, as a real download ends in a later frame) or ends
// pending requests itself. Answers past a request's cap fail as "too large", like the real one.
class FakeDownloads final : public Downloads {
public:
    void Update() override;

    void Serve(const std::string& url, std::string body);
    void ServeError(const std::string& url, std::string error);

    // Act on the oldest pending request of the address; false when there is none.
    bool Finish(const std::string& url, std::string body);
    bool Fail(const std::string& url, std::string error);
    bool Progress(const std::string& url, float progress);

    // Every address asked for, in order.
    [[nodiscard]] const std::vector<std::string>& Requested() const { return requested_; }
    [[nodiscard]] std::size_t Pending() const { return pending_.size(); }

private:
    [[nodiscard]] engine::AsyncHandle<std::string> Start(const std::string& url, std::size_t maxBytes) override;

    struct Request {
        std::string url;
        std::size_t maxBytes;
        engine::AsyncHandle<std::string> op;
    };
    struct Answer {
        std::string body;
        std::string error;
    };

    [[nodiscard]] std::vector<Request>::iterator Oldest(const std::string& url);
    static void End(Request& request, Answer answer);
    bool EndOldest(const std::string& url, Answer answer);

    std::vector<Request> pending_;
    std::map<std::string, Answer> served_;
    std::vector<std::string> requested_;
};

} // namespace platform::services
