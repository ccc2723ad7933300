#pragma once

#include <string>

namespace platform::web {

// How a transfer ended.
struct WebResponse {
    // The final HTTP status; 0 when no answer arrived.
    long status = 0;
    // The decoded body of a successful answer; empty on failure.
    std::string body;
    // Empty on success (a 2xx answer within the limits). Otherwise what failed, for a person:
    // "HTTP 404", "too large", or the transfer's own text ("Operation timed out after ...").
    std::string error;

    [[nodiscard]] bool Ok() const { return error.empty(); }
};

} // namespace platform::web
