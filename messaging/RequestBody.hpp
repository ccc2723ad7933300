#pragma once

#include "messaging/json/JSONNode.hpp"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace RozIz::Libs {

using BodyField = std::pair<std::string_view, Kestrum::NodeRef>;

// A request body: a new object holding the fields in the given order, which is their order on
// the wire. Each value's C++ width picks its wire kind by the node library's narrowing
// (std::int32_t an int, std::int64_t a long, std::uint8_t a byte); texts are typed by their
// content.
[[nodiscard]] Kestrum::NodeRef Body(std::initializer_list<BodyField> fields);

// A new empty object, for requests that send one of their own.
[[nodiscard]] Kestrum::NodeRef EmptyObject();

// No body: the transport sends its shared empty object.
inline const Kestrum::NodeRef NoBody{};

} // namespace RozIz::Libs
