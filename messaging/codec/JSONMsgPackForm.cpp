#include "messaging/codec/JSONMsgPackForm.hpp"

#include "messaging/codec/JSONTagNames.hpp"
#include "messaging/codec/MsgPackEncoder.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONBinary.hpp"
#include "messaging/json/JSONErrors.hpp"

namespace Kestrum {
namespace {

using Tag = JSONBinaryTag;
using Encoder = Utils::MsgPackEncoder;

void WriteScalar(const JSONData& data, BinaryWriter& writer) {
    switch (const Tag kind = data.JsonDataType()) {
    case Tag::String:
        Encoder::writeString(writer, data.Value());
        return;
    case Tag::BoolValue:
        Encoder::writeBool(writer, data.BoolData());
        return;
    case Tag::NullValue:
        Encoder::writeNull(writer);
        return;
    case Tag::FloatValue:
        Encoder::writeFloat(writer, data.FloatData());
        return;
    case Tag::DoubleValue:
        Encoder::writeDouble(writer, data.DoubleData());
        return;
    case Tag::LongValue:
        Encoder::writeInt64(writer, data.IntegerData());
        return;
    case Tag::IntValue:
    case Tag::ByteValue:
    case Tag::ShortValue:
    case Tag::SByteValue:
    case Tag::UShortValue:
    case Tag::UIntValue:
        Encoder::writeInt(writer, data.IntegerData());
        return;
    default:
        throw JSONError("Invalid json data type: " + TagName(kind));
    }
}

void Write(const JSONNode& node, BinaryWriter& writer, int depth) {
    const bool container = node.Kind() == NodeKind::Array || node.Kind() == NodeKind::Object;
    if (container && depth >= JSON::MaxNestingDepth) {
        throw JSONError("Error serializing JSON. Nesting too deep");
    }
    switch (node.Kind()) {
    case NodeKind::Object: {
        const auto& dict = static_cast<const JSONObject&>(node).Dict();
        Encoder::writeMapLength(writer, static_cast<std::uint32_t>(dict.size()));
        for (const auto& [key, child] : dict) {
            Encoder::writeString(writer, key);
            Write(*child, writer, depth + 1);
        }
        return;
    }
    case NodeKind::Array: {
        const auto& list = static_cast<const JSONArray&>(node).List();
        Encoder::writeArray(writer, static_cast<std::uint32_t>(list.size()));
        for (const NodeRef& child : list) {
            Write(*child, writer, depth + 1);
        }
        return;
    }
    case NodeKind::Binary: {
        const auto& binary = static_cast<const JSONBinary&>(node);
        Encoder::writeBinary(
            writer, std::span(binary.Data())
                        .subspan(static_cast<std::size_t>(binary.Start()), static_cast<std::size_t>(binary.Length())));
        return;
    }
    case NodeKind::Data:
        WriteScalar(static_cast<const JSONData&>(node), writer);
        return;
    case NodeKind::Base:
    case NodeKind::LazyCreator:
        return;
    }
}

} // namespace

void SerializeMsgPack(const JSONNode& node, BinaryWriter& writer) { Write(node, writer, 0); }

} // namespace Kestrum
