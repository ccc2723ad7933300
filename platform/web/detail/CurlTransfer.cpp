/*
 * Wraps one HTTP request in a curl easy handle and turns its end into a WebResponse. The
 * constructor builds the header list and sets the options; whatever goes wrong there is kept as a
 * start error text. While the transfer runs, curl hands body bytes to Append, which collects them
 * up to the byte cap and notes when the cap stopped the transfer. Finish reads that note, curl's
 * result code and the HTTP status to choose between an error text and the body.
 */
#include "platform/web/detail/CurlTransfer.hpp"

#include <curl/curl.h>

#include <mutex>

namespace platform::web::detail {
namespace {

// curl_easy_setopt is variadic and converts nothing, so the value must already have the type the
// option reads. That is why flags are written 1L and sizes are cast to curl_off_t.
template <class T>
[[nodiscard]] bool Set(CURL* easy, CURLoption option, T value) {
    return curl_easy_setopt(easy, option, value) == CURLE_OK;
}

} // namespace

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer(const WebRequest& request, const WebLimits& limits)
    : maxBytes_(limits.maxBytes), errorText_(std::make_unique<char[]>(CURL_ERROR_SIZE)) {
    InitialiseCurlOnce();
    errorText_[0] = '\0';
    easy_ = curl_easy_init();
    if (easy_ == nullptr) {
        startError_ = "no memory for a transfer";
        return;
    }
    for (const std::string& line : request.headers) {
        // On failure curl returns null and leaves the old list alone, so headers_ is replaced only
        // after the check and the destructor can still free what was built.
        curl_slist* grown = curl_slist_append(headers_, line.c_str());
        if (grown == nullptr) {
            startError_ = "no memory for a transfer";
            return;
        }
        headers_ = grown;
    }
    // Configure fails either for the method or for an option curl rejects; the method is tested
    // again to pick the text.
    if (!Configure(request, limits)) {
        startError_ = request.method == "GET" || request.method == "POST" ? "transfer not accepted"
                                                                          : "unsupported method " + request.method;
    }
}

CurlTransfer::~CurlTransfer() {
    if (easy_ != nullptr) {
        // The handle goes before the header list and the error buffer, because it refers to both.
        curl_easy_cleanup(easy_);
    }
    curl_slist_free_all(headers_);
}

bool CurlTransfer::Configure(const WebRequest& request, const WebLimits& limits) {
    if (request.method != "GET" && request.method != "POST") {
        return false;
    }
    bool ok = Set(easy_, CURLOPT_URL, request.url.c_str());
    ok = ok && Set(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    ok = ok && Set(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With maxRedirects 0 a redirect is not followed, and Finish reports it as, say, "HTTP 302".
    ok = ok && Set(easy_, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
    ok = ok && Set(easy_, CURLOPT_MAXREDIRS, limits.maxRedirects);
    ok = ok && Set(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    ok = ok && Set(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    ok = ok && Set(easy_, CURLOPT_NOSIGNAL, 1L);
    // curl unpacks the body before Append sees it, so the cap there counts unpacked bytes, which a
    // small declared length does not bound.
    ok = ok && Set(easy_, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    ok = ok && Set(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    ok = ok && Set(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    // Refuses a declared length past the cap before any body arrives; Append covers the rest.
    ok = ok && Set(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    ok = ok && Set(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::Append);
    ok = ok && Set(easy_, CURLOPT_WRITEDATA, this);
    ok = ok && Set(easy_, CURLOPT_ERRORBUFFER, errorText_.get());
    ok = ok && Set(easy_, CURLOPT_PRIVATE, this);
    if (headers_ != nullptr) {
        ok = ok && Set(easy_, CURLOPT_HTTPHEADER, headers_);
    }
    if (request.method == "POST") {
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once;
        // without it curl would stop at the first zero byte. The copy lets the request go away
        // after construction.
        ok = ok && Set(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        ok = ok && Set(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    return ok;
}

// curl's write callback: appends, or stops the transfer once the body passes the cap.
std::size_t CurlTransfer::Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* self = static_cast<CurlTransfer*>(user);
    const std::size_t bytes = size * count;
    // body_ never grows past maxBytes_, so the subtraction cannot wrap. With a cap of 100 and 90
    // bytes held, 20 more exceed the 10 left; returning 0 instead of 20 makes curl abort.
    if (bytes > self->maxBytes_ - self->body_.size()) {
        self->overflow_ = true;
        return 0;
    }
    self->body_.append(data, bytes);
    return bytes;
}

std::uint64_t CurlTransfer::Received() const {
    curl_off_t received = 0;
    if (curl_easy_getinfo(easy_, CURLINFO_SIZE_DOWNLOAD_T, &received) != CURLE_OK || received < 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(received);
}

std::optional<std::uint64_t> CurlTransfer::Expected() const {
    curl_off_t expected = -1;
    // curl gives -1 when no length was declared, which becomes an empty optional rather than a
    // huge unsigned number.
    if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) != CURLE_OK || expected < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(expected);
}

WebResponse CurlTransfer::Finish(int curlCode) {
    WebResponse response;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
    const auto code = static_cast<CURLcode>(curlCode);
    // Tested first because an abort by Append reaches here as a plain write error, whose text
    // would hide the real cause.
    if (overflow_ || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "too large";
    } else if (code != CURLE_OK) {
        response.error = errorText_[0] != '\0' ? std::string(errorText_.get()) : curl_easy_strerror(code);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP " + std::to_string(response.status);
    } else {
        response.body = std::move(body_);
    }
    body_.clear();
    return response;
}

} // namespace platform::web::detail
