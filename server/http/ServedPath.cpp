/*
 * Splits a request path into names and gives up on the whole path at the first name that fails.
 * Length and leading slash are tested first, so the loop starts with at least one character after
 * the slash.
 */
#include "server/http/ServedPath.hpp"

#include <algorithm>

namespace server::http {

namespace {

constexpr std::size_t MaxPathBytes = 255;
constexpr std::size_t MaxNames = 8;

[[nodiscard]] bool IsServedName(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, allowed);
}

} // namespace

std::optional<std::vector<std::string>> ServedPath(std::string_view requestPath) {
    if (requestPath.size() < 2 || requestPath.size() > MaxPathBytes || requestPath.front() != '/') {
        return std::nullopt;
    }
    std::vector<std::string> names;
    std::string_view rest = requestPath.substr(1);
    // "/a/b.txt" gives "a", then "b.txt", where no slash is left and the list is returned; "/a/"
    // leaves an empty rest, which IsServedName refuses.
    for (;;) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        if (!IsServedName(name) || names.size() >= MaxNames) {
            return std::nullopt;
        }
        names.emplace_back(name);
        if (slash == std::string_view::npos) {
            return names;
        }
        rest.remove_prefix(slash + 1);
    }
}

} // namespace server::http
