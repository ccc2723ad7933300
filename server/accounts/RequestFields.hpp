#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server::accounts {

// Reads members of a request body that came from the network. Nothing here throws or
// writes into the body (no placeholder is inserted): a body that is not an object, a missing
// member, a container, a null or an over-long text all read as nullopt.
class RequestFields final {
public:
    // Longer than any valid account text; anything longer is refused without further work.
    static constexpr std::size_t MaxTextBytes = 256;

    RequestFields() = delete;

    // The member's text. Scalars of any kind count, because a text of digits travels as a
    // number node and a text "true" as a boolean.
    [[nodiscard]] static std::optional<std::string> Text(const Kestrum::NodeRef& body, std::string_view key);
    // The same with another bound, for the few members that are longer by nature (a signed
    // store receipt).
    [[nodiscard]] static std::optional<std::string> Text(const Kestrum::NodeRef& body, std::string_view key,
                                                         std::size_t maxBytes);
    // The member as a whole number: an integer node, or a text of one.
    [[nodiscard]] static std::optional<std::int64_t> Long(const Kestrum::NodeRef& body, std::string_view key);
    // The member as a finite number: an integer or real node, or a text of one. Not-a-number
    // and the infinities read as nullopt.
    [[nodiscard]] static std::optional<double> Real(const Kestrum::NodeRef& body, std::string_view key);
    // The member as a truth value: a boolean node, or the integer 0 or 1.
    [[nodiscard]] static std::optional<bool> Flag(const Kestrum::NodeRef& body, std::string_view key);
};

} // namespace server::accounts
