#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::services {

// Opens web addresses in the user's browser. Only http and https addresses of valid syntax
// are opened; anything else is refused and the refusal logged. Main thread only.
class LinkOpener {
public:
    LinkOpener() = default;
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;
    virtual ~LinkOpener() = default;

    // True when the address was handed to the browser.
    virtual bool Open(std::string_view url) = 0;

    // Why an address is not opened, or nullopt when it may be: a scheme other than http or
    // https, no host, a bad port, a character outside RFC 3986 (spaces, controls, quotes,
    // non-ASCII), a broken percent escape, more than 2048 bytes.
    [[nodiscard]] static std::optional<std::string> Refusal(std::string_view url);
};

} // namespace platform::services
