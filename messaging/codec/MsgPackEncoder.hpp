#pragma once

#include "messaging/codec/BinaryWriter.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace Utils {

// Writers of MessagePack values (big-endian, as the format requires), each in the
// smallest header form for its size. Throw StreamFullError when the writer is full.
class MsgPackEncoder {
public:
    using Writer = Kestrum::BinaryWriter;

    // fixmap up to 15 pairs, map 16 up to 65535, else map 32.
    static void writeMapLength(Writer& writer, std::uint32_t count);
    // fixarray up to 15 items, array 16 up to 65535, else array 32.
    static void writeArray(Writer& writer, std::uint32_t count);
    // By UTF-8 byte count: fixstr up to 31, str 8 up to 255, str 16 up to 65535, else str 32.
    static void writeString(Writer& writer, std::string_view text);
    // By value, not by the node's kind: -32..127 as one byte, then uint 8/16/32 upward and
    // int 8/16/32 downward; beyond 32 bits int 64.
    static void writeInt(Writer& writer, std::int64_t value);
    // Always int 64 (0xD3 and 8 bytes).
    static void writeInt64(Writer& writer, std::int64_t value);
    static void writeFloat(Writer& writer, float value);
    static void writeDouble(Writer& writer, double value);
    // bin 8 below 256 bytes, bin 16 up to 65535, else bin 32.
    static void writeBinary(Writer& writer, std::span<const std::uint8_t> bytes);
    static void writeBool(Writer& writer, bool value);
    static void writeNull(Writer& writer);
};

} // namespace Utils
