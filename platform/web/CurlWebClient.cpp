#include "platform/web/CurlWebClient.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform::web {
namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

struct Sink {
    std::string body;
    bool overflow = false;
};

// curl's write callback: appends, or stops the transfer once the body passes the limit.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    if (bytes > CurlWebClient::MaxBodyBytes - sink->body.size()) {
        sink->overflow = true;
        return 0;
    }
    sink->body.append(data, bytes);
    return bytes;
}

[[nodiscard]] bool Configure(CURL* easy, const WebRequest& request, curl_slist* headers, Sink& sink) {
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                                static_cast<long>(CurlWebClient::ConnectTimeout.count())) == CURLE_OK;
    ok = ok &&
         curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(CurlWebClient::TotalTimeout.count())) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink) == CURLE_OK;
    if (headers != nullptr) {
        ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers) == CURLE_OK;
    }
    if (request.method == "POST") {
        ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())) ==
                       CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str()) == CURLE_OK;
    } else if (request.method != "GET") {
        return false;
    }
    return ok;
}

} // namespace

CurlWebClient::CurlWebClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::optional<std::string> CurlWebClient::Send(const WebRequest& request) {
    const Easy easy(curl_easy_init());
    if (easy == nullptr) {
        return std::nullopt;
    }
    HeaderList headers;
    for (const std::string& line : request.headers) {
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (grown == nullptr) {
            return std::nullopt;
        }
        static_cast<void>(headers.release());
        headers.reset(grown);
    }
    Sink sink;
    if (!Configure(easy.get(), request, headers.get(), sink)) {
        return std::nullopt;
    }
    if (curl_easy_perform(easy.get()) != CURLE_OK || sink.overflow) {
        return std::nullopt;
    }
    long status = 0;
    if (curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status < 200 || status > 299) {
        return std::nullopt;
    }
    return std::move(sink.body);
}

} // namespace platform::web
