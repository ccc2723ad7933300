#include "messaging/codec/MsgPackDecoder.hpp"

#include "messaging/codec/Buffer.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONBinary.hpp"

#include <vector>

namespace Utils {
namespace {

using Kestrum::BinaryReader;
using Kestrum::JSONData;
using Kestrum::NodeRef;

[[nodiscard]] NodeRef Null() { return NodeRef(JSONData::NullValue()); }

// A scalar read from the bytes, or null when they ended inside it.
template <class T>
[[nodiscard]] NodeRef Scalar(BinaryReader& reader, T value) {
    return reader.Failed() ? Null() : NodeRef(JSONData::Make(value));
}

template <class T>
[[nodiscard]] T ReadBig(BinaryReader& reader) {
    return reader.ReadBigEndian<T>();
}

} // namespace

NodeRef MsgPackDecoder::Decode(BinaryReader& reader) { return Decode(reader, 0); }

NodeRef MsgPackDecoder::Decode(BinaryReader& reader, int depth) {
    const std::uint8_t first = reader.ReadByte();
    if (reader.Failed()) {
        return Null();
    }
    if (first <= 0x7F) {
        return NodeRef(JSONData::Make(first)); // positive fixint: ByteValue
    }
    if (first <= 0x8F) {
        return readMap(reader, first & 0x0FU, depth);
    }
    if (first <= 0x9F) {
        return readArray(reader, first & 0x0FU, depth);
    }
    if (first <= 0xBF) {
        return readString(reader, first & 0x1FU);
    }
    if (first >= 0xE0) {
        return NodeRef(JSONData::Make(static_cast<std::int32_t>(static_cast<std::int8_t>(first)))); // negative fixint
    }
    switch (first) {
    case 0xC0:
        return Null();
    case 0xC2:
        return NodeRef(JSONData::Make(false));
    case 0xC3:
        return NodeRef(JSONData::Make(true));
    case 0xC4:
        return readBinary(reader, reader.ReadByte());
    case 0xC5:
        return readBinary(reader, ReadBig<std::uint16_t>(reader));
    case 0xC6:
        return readBinary(reader, ReadBig<std::uint32_t>(reader));
    case 0xCA:
        return Scalar(reader, ReadBig<float>(reader));
    case 0xCB:
        return Scalar(reader, ReadBig<double>(reader));
    case 0xCC:
        return Scalar(reader, reader.ReadByte());
    case 0xCD:
        return Scalar(reader, ReadBig<std::uint16_t>(reader));
    case 0xCE:
        return Scalar(reader, ReadBig<std::uint32_t>(reader));
    case 0xCF:
        return Null(); // uint 64 is refused; its 8 bytes stay unread
    case 0xD0:
        return Scalar(reader, ReadBig<std::int8_t>(reader));
    case 0xD1:
        return Scalar(reader, ReadBig<std::int16_t>(reader));
    case 0xD2:
        return Scalar(reader, ReadBig<std::int32_t>(reader));
    case 0xD3:
        return Scalar(reader, ReadBig<std::int64_t>(reader));
    case 0xD9:
        return readString(reader, reader.ReadByte());
    case 0xDA:
        return readString(reader, ReadBig<std::uint16_t>(reader));
    case 0xDB:
        return readString(reader, ReadBig<std::uint32_t>(reader));
    case 0xDC:
        return readArray(reader, ReadBig<std::uint16_t>(reader), depth);
    case 0xDD:
        return readArray(reader, ReadBig<std::uint32_t>(reader), depth);
    case 0xDE:
        return readMap(reader, ReadBig<std::uint16_t>(reader), depth);
    case 0xDF:
        return readMap(reader, ReadBig<std::uint32_t>(reader), depth);
    default:
        return Null(); // 0xC1 and the extension types are not supported
    }
}

NodeRef MsgPackDecoder::readString(BinaryReader& reader, std::size_t length) {
    if (reader.Failed() || length > Kestrum::Buffer::BUFFER_SIZE) {
        return Null();
    }
    const auto bytes = reader.ReadBytes(length);
    if (reader.Failed()) {
        return Null();
    }
    return NodeRef(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

NodeRef MsgPackDecoder::readBinary(BinaryReader& reader, std::size_t length) {
    const auto bytes = reader.ReadBytes(length);
    if (reader.Failed()) {
        return Null();
    }
    return NodeRef(Kestrum::JSONBinary::Make(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
}

NodeRef MsgPackDecoder::readArray(BinaryReader& reader, std::size_t length, int depth) {
    if (reader.Failed() || depth >= Kestrum::JSON::MaxNestingDepth) {
        return Null();
    }
    auto array = Kestrum::JSONArray::Make();
    for (std::size_t i = 0; i < length; ++i) {
        array->Add(Decode(reader, depth + 1));
        if (reader.Failed()) {
            break; // the bytes ended: the rest of the count cannot be there
        }
    }
    return array;
}

NodeRef MsgPackDecoder::readMap(BinaryReader& reader, std::size_t length, int depth) {
    if (reader.Failed() || depth >= Kestrum::JSON::MaxNestingDepth) {
        return Null();
    }
    auto object = Kestrum::JSONObject::Make();
    for (std::size_t i = 0; i < length; ++i) {
        const NodeRef key = Decode(reader, depth + 1);
        NodeRef value = Decode(reader, depth + 1);
        object->Add(key.ToText(), std::move(value)); // a repeated key keeps the last value
        if (reader.Failed()) {
            break;
        }
    }
    return object;
}

} // namespace Utils
