#pragma once

#include <cstdint>

namespace Kestrum {

// The one-byte type tags of the binary node form; scalars use 3..11 and 13..15, the Big
// forms exist only on the wire.
enum class JSONBinaryTag : std::uint8_t {
    Array = 1,
    Object = 2,
    String = 3,
    IntValue = 4,
    DoubleValue = 5,
    BoolValue = 6,
    FloatValue = 7,
    LongValue = 8,
    ByteValue = 9,
    ShortValue = 10,
    NullValue = 11,
    Binary = 12,
    SByteValue = 13,
    UShortValue = 14,
    UIntValue = 15,
    BigArray = 16,
    BigObject = 17,
    BigBinary = 18,
};

[[nodiscard]] constexpr bool IsIntegerTag(JSONBinaryTag tag) {
    switch (tag) {
    case JSONBinaryTag::IntValue:
    case JSONBinaryTag::LongValue:
    case JSONBinaryTag::ByteValue:
    case JSONBinaryTag::ShortValue:
    case JSONBinaryTag::SByteValue:
    case JSONBinaryTag::UShortValue:
    case JSONBinaryTag::UIntValue:
        return true;
    default:
        return false;
    }
}

[[nodiscard]] constexpr bool IsFloatTag(JSONBinaryTag tag) {
    return tag == JSONBinaryTag::FloatValue || tag == JSONBinaryTag::DoubleValue;
}

} // namespace Kestrum
