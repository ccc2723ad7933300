/*
 * Parses a URL and accepts it when its host equals Domain or ends in a dot plus Domain.
 */
#include "shell/pictures/FacebookAddress.hpp"

#include "platform/services/WebAddress.hpp"

namespace shell::pictures {
namespace {

constexpr std::string_view Domain = "facebook.com";

} // namespace

bool IsFacebookAddress(std::string_view url) {
    const auto parsed = platform::services::ParseWebAddress(url);
    if (!parsed.address) {
        return false;
    }
    const std::string_view host = parsed.address->host;
    // The dot keeps out hosts such as "notfacebook.com", which merely end in the same letters.
    return host == Domain ||
           (host.size() > Domain.size() && host.ends_with(Domain) && host[host.size() - Domain.size() - 1] == '.');
}

} // namespace shell::pictures
