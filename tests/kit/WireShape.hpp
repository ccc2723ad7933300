#pragma once

#include "messaging/json/JSONNode.hpp"

#include <string>

namespace testkit {

// A node tree as the binary writer would see it: every scalar with the kind that decides its
// wire tag, containers in their order. {seri=i8:123, cash=u16:10000, Lines=[i8:1, i8:2]}.
// Kinds: str i8 u8 i16 u16 i32 u32 i64 f32 f64 bool null bin.
[[nodiscard]] std::string WireShape(const Kestrum::NodeRef& node);

} // namespace testkit
