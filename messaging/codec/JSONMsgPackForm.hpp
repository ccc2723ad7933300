#pragma once

#include "messaging/codec/BinaryWriter.hpp"
#include "messaging/json/JSONNode.hpp"

namespace Kestrum {

// Writes the node as one MessagePack value: objects as maps (keys in insertion order),
// arrays, binaries as bin, strings as str, integer kinds in the smallest form for their
// value except LongValue (always int 64), floats as float 32 and doubles as float 64.
// Placeholders and the base node write nothing. Throws as Serialize does (StreamFullError,
// "Invalid json data type: ", nesting deeper than JSON::MaxNestingDepth).
void SerializeMsgPack(const JSONNode& node, BinaryWriter& writer);

} // namespace Kestrum
