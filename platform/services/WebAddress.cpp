/*
 * Takes an address through a series of checks and returns its scheme and host in lower case, or
 * the reason of the first check that fails. Length, scheme, characters and escapes come first,
 * over the whole text. Then the authority is cut out and split into user part, port and host. The
 * later steps can therefore assume plain ASCII.
 */
#include "platform/services/WebAddress.hpp"

#include <algorithm>
#include <cctype>

namespace platform::services {
namespace {

// The cast matters: a negative char is not a valid argument for isxdigit.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
// Plain ranges, so the locale cannot add letters.
bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// RFC 3986's unreserved, reserved and '%': every character an address may hold as written.
bool IsUrlCharacter(char c) {
    static constexpr std::string_view Marks = "-._~:/?#[]@!$&'()*+,;=%";
    return IsAlnum(c) || Marks.find(c) != std::string_view::npos;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool ValidPort(std::string_view port) {
    // Five digits at most keep stoul far from overflow; "65536" passes here and fails the range
    // test below. A colon with nothing after it is refused.
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    return std::stoul(std::string(port)) <= 65535;
}

// A name of letters, digits, '-' and '.', or an IPv6 literal in brackets.
bool ValidHost(std::string_view host) {
    if (host.starts_with('[')) {
        // The size test refuses "[]", while "[::1]" passes.
        return host.size() > 2 && host.ends_with(']') &&
               std::all_of(host.begin() + 1, host.end() - 1, [](char c) { return IsHex(c) || c == ':' || c == '.'; });
    }
    return !host.empty() && !host.starts_with('-') && !host.starts_with('.') &&
           std::all_of(host.begin(), host.end(), [](char c) { return IsAlnum(c) || c == '-' || c == '.'; });
}

ParsedWebAddress Refused(std::string reason) { return {.address = std::nullopt, .refusal = std::move(reason)}; }

} // namespace

ParsedWebAddress ParseWebAddress(std::string_view url) {
    if (url.size() > MaxWebAddressBytes) {
        return Refused("too long");
    }
    std::string scheme;
    if (StartsWithNoCase(url, "https://")) {
        scheme = "https";
    } else if (StartsWithNoCase(url, "http://")) {
        scheme = "http";
    } else {
        return Refused("not an http or https address");
    }
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (!IsUrlCharacter(url[i])) {
            return Refused("bad character");
        }
        // Both digits must lie inside the text: in 20 bytes a '%' at index 17 can still be
        // complete, one at 18 cannot.
        if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2]))) {
            return Refused("bad percent escape");
        }
    }
    // Skips the scheme and "://", so 5 + 3 = 8 bytes for https.
    const std::string_view rest = url.substr(scheme.size() + 3);
    // Without a path, query or fragment the search gives npos and the whole rest is the authority.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // The user part ends at the last '@' and goes before the port search, so its own ':' is not
    // mistaken for a port: "user:pw@host:80" leaves "host:80".
    const std::size_t at = authority.rfind('@');
    std::string_view hostAndPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    // The port is after the last ':' that is outside an IPv6 literal.
    const std::size_t colon = hostAndPort.rfind(':');
    const std::size_t bracket = hostAndPort.rfind(']');
    // In "[::1]:8080" the last ':' is at 5, after the bracket at 4, so a port follows; in "[::1]"
    // it is at 2 and belongs to the address.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        if (!ValidPort(hostAndPort.substr(colon + 1))) {
            return Refused("bad port");
        }
        hostAndPort = hostAndPort.substr(0, colon);
    }
    if (!ValidHost(hostAndPort)) {
        return Refused("bad host");
    }
    std::string host(hostAndPort);
    // Host names ignore case, so "Example.COM" and "example.com" give the same result.
    std::transform(host.begin(), host.end(), host.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return {.address = WebAddress{.scheme = std::move(scheme), .host = std::move(host)}, .refusal = {}};
}

} // namespace platform::services
