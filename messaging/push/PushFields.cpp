/*
 * Reads one named field of a push body as text or a number, leaving the handlers to act on it.
 */
#include "messaging/push/PushFields.hpp"

#include "messaging/json/JSONErrors.hpp"
#include "messaging/json/NumberText.hpp"

namespace RozIz::Libs::push {

using Kestrum::NodeRef;

// A node that yields no text reads as empty.
std::string Text(const NodeRef& body, std::string_view key) { return body[key].ToText().value_or(std::string()); }

std::int32_t Int(const NodeRef& body, std::string_view key) { return body[key].To<std::int32_t>(); }

std::int64_t Long(const NodeRef& body, std::string_view key) { return body[key].To<std::int64_t>(); }

float Float(const NodeRef& body, std::string_view key) { return body[key].To<float>(); }

std::int64_t Decimal(const NodeRef& body, std::string_view key) {
    // Parsing goes through the text, so a missing field fails here, while Long reads it as 0.
    const auto parsed = Kestrum::NumberText::ParseInt64(Text(body, key));
    switch (parsed.status) {
    case Kestrum::NumberText::ParseStatus::Ok:
        return parsed.value;
    case Kestrum::NumberText::ParseStatus::Overflow:
        throw Kestrum::JSONOverflowError();
    case Kestrum::NumberText::ParseStatus::Format:
        // Format leaves the switch for the throw below.
        break;
    }
    throw Kestrum::JSONFormatError();
}

} // namespace RozIz::Libs::push
