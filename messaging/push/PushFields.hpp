#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <string>
#include <string_view>

// Reading one field of a push body. A missing or null field reads 0 or the empty text and is
// not inserted; a field that does not read as its kind throws Kestrum::JSONError, which
// drops the push (every handler reads all its fields before acting).
namespace RozIz::Libs::push {

// A scalar's text; a container's JSON text.
[[nodiscard]] std::string Text(const Kestrum::NodeRef& body, std::string_view key);
[[nodiscard]] std::int32_t Int(const Kestrum::NodeRef& body, std::string_view key);
[[nodiscard]] std::int64_t Long(const Kestrum::NodeRef& body, std::string_view key);
[[nodiscard]] float Float(const Kestrum::NodeRef& body, std::string_view key);
// The field's text parsed as a signed 64-bit integer (surrounding white space and a sign
// allowed). Anything else, the empty text of a missing field included, throws
// Kestrum::JSONFormatError (or JSONOverflowError past 64 bits).
[[nodiscard]] std::int64_t Decimal(const Kestrum::NodeRef& body, std::string_view key);

} // namespace RozIz::Libs::push
