#pragma once

#include "messaging/codec/BinaryReader.hpp"
#include "messaging/json/JSONNode.hpp"

#include <cstddef>

namespace Utils {

// Reads MessagePack values into nodes: integers through the narrowing constructors (uint 16
// 5 gives a ByteValue), strings typed by guessing from their text, map keys converted to
// text (a null-like key gets a fresh unique key).
//
// Decode never throws for bad input. A value that fails (the bytes end, a uint 64, a string
// over 4 MiB, nesting deeper than JSON::MaxNestingDepth) gives the shared null node, the
// reader stays where the failure left it, and an enclosing container goes on from there.
// Once the bytes have run out a container stops, instead of filling the rest of its
// announced count with nulls. 0xC1 and the extension types give null without skipping
// their payload. Stateless; any thread.
class MsgPackDecoder {
public:
    [[nodiscard]] static Kestrum::NodeRef Decode(Kestrum::BinaryReader& reader);

private:
    [[nodiscard]] static Kestrum::NodeRef Decode(Kestrum::BinaryReader& reader, int depth);
    [[nodiscard]] static Kestrum::NodeRef readString(Kestrum::BinaryReader& reader, std::size_t length);
    [[nodiscard]] static Kestrum::NodeRef readBinary(Kestrum::BinaryReader& reader, std::size_t length);
    [[nodiscard]] static Kestrum::NodeRef readArray(Kestrum::BinaryReader& reader, std::size_t length, int depth);
    [[nodiscard]] static Kestrum::NodeRef readMap(Kestrum::BinaryReader& reader, std::size_t length, int depth);
};

} // namespace Utils
