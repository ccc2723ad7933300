#pragma once

#include "messaging/codec/BinaryReader.hpp"
#include "messaging/codec/BinaryWriter.hpp"
#include "messaging/json/JSONNode.hpp"

namespace Kestrum {

// The binary node form shared with the game server. A node is one JSONBinaryTag byte and
// its body, little-endian: containers as a count (1 byte below 256 items, else the Big tag
// and a signed 32-bit count) and their children, object pairs as key string and node in
// insertion order, strings as a 7-bit encoded UTF-8 byte count and the bytes, scalars in
// the width of their kind, binaries as a length (1 byte or Big with 32 bits) and the bytes.

// Writes the node's binary form. Placeholders and the base node write nothing. Throws
// StreamFullError when the writer's span is too short, JSONError "Invalid json data type: "
// for a scalar of no scalar kind, and JSONError when the tree nests deeper than
// JSON::MaxNestingDepth (or contains itself), which no reader would accept.
void Serialize(const JSONNode& node, BinaryWriter& writer);

// The most nodes one tree read from bytes may hold: a 4 MiB frame could otherwise spell out
// millions of one-byte nodes and hundreds of megabytes of tree. The biggest real message, a
// full table snapshot, has a few tens of thousands.
inline constexpr std::size_t MaxDeserializedNodes = 1U << 18;

// Reads one node; bytes after it are left unread. The input is untrusted: no count is
// trusted for an allocation, nesting is capped at JSON::MaxNestingDepth, the tree at
// MaxDeserializedNodes, and every read is checked. Strings are typed by guessing from their text and integers narrowed
// by value, as the node model makes them (a String "12" arrives as a number, an IntValue 7 as a UShortValue). Throws
// EndOfDataError when the bytes end inside the tree, JSONError "Error deserializing JSON. Unknown tag: <n>" for a tag
// outside 1..18, and JSONError for a negative binary length, a malformed string length, too deep nesting or too many
// nodes.
[[nodiscard]] NodeRef Deserialize(BinaryReader& reader);

} // namespace Kestrum
