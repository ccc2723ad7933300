/*
 * Judges a link by running the whole address parser and passing on only its refusal text.
 */
#include "platform/services/LinkOpener.hpp"

#include "platform/services/WebAddress.hpp"

namespace platform::services {

std::optional<std::string> LinkOpener::Refusal(std::string_view url) {
    ParsedWebAddress parsed = ParseWebAddress(url);
    if (!parsed.address) {
        return std::move(parsed.refusal);
    }
    return std::nullopt;
}

} // namespace platform::services
