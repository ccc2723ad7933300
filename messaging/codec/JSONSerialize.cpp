// Writing the binary node form: one switch on the node's class, one on a scalar's kind.
#include "messaging/codec/JSONBinaryForm.hpp"

#include "messaging/codec/CodecErrors.hpp"
#include "messaging/codec/JSONTagNames.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONBinary.hpp"

#include <limits>

namespace Kestrum {
namespace {

using Tag = JSONBinaryTag;

// Counts below this take one byte and the small tag.
constexpr std::size_t SmallFormLimit = 256;

void WriteTag(BinaryWriter& writer, Tag tag) { writer.WriteByte(static_cast<std::uint8_t>(tag)); }

void WriteCount(BinaryWriter& writer, std::size_t count, Tag small, Tag big) {
    if (count < SmallFormLimit) {
        WriteTag(writer, small);
        writer.WriteByte(static_cast<std::uint8_t>(count));
        return;
    }
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw StreamFullError(); // more items than any 4 MiB form can hold
    }
    WriteTag(writer, big);
    writer.Write(static_cast<std::int32_t>(count));
}

void WriteScalar(const JSONData& data, BinaryWriter& writer) {
    const Tag kind = data.JsonDataType();
    // The tag goes first, as the server's writer does, also when the kind then fails.
    WriteTag(writer, kind);
    const std::int64_t integer = data.IntegerData();
    switch (kind) {
    case Tag::String:
        writer.WriteString(data.Value());
        return;
    case Tag::IntValue:
        writer.Write(static_cast<std::int32_t>(integer));
        return;
    case Tag::DoubleValue:
        writer.Write(data.DoubleData());
        return;
    case Tag::BoolValue:
        writer.WriteByte(data.BoolData() ? 1 : 0);
        return;
    case Tag::FloatValue:
        writer.Write(data.FloatData());
        return;
    case Tag::LongValue:
        writer.Write(integer);
        return;
    case Tag::ByteValue:
        writer.Write(static_cast<std::uint8_t>(integer));
        return;
    case Tag::ShortValue:
        writer.Write(static_cast<std::int16_t>(integer));
        return;
    case Tag::NullValue:
        return;
    case Tag::SByteValue:
        writer.Write(static_cast<std::int8_t>(integer));
        return;
    case Tag::UShortValue:
        writer.Write(static_cast<std::uint16_t>(integer));
        return;
    case Tag::UIntValue:
        writer.Write(static_cast<std::uint32_t>(integer));
        return;
    default:
        throw JSONError("Invalid json data type: " + TagName(kind));
    }
}

void Write(const JSONNode& node, BinaryWriter& writer, int depth);

void WriteChild(const NodeRef& child, BinaryWriter& writer, int depth) {
    // Containers store the shared null for anything null-like, so a child is never absent.
    Write(*child, writer, depth);
}

void Write(const JSONNode& node, BinaryWriter& writer, int depth) {
    // A tree no reader would accept, or one that contains itself, fails here instead of
    // overflowing the stack.
    const bool container = node.Kind() == NodeKind::Array || node.Kind() == NodeKind::Object;
    if (container && depth >= JSON::MaxNestingDepth) {
        throw JSONError("Error serializing JSON. Nesting too deep");
    }
    switch (node.Kind()) {
    case NodeKind::Array: {
        const auto& list = static_cast<const JSONArray&>(node).List();
        WriteCount(writer, list.size(), Tag::Array, Tag::BigArray);
        for (const NodeRef& child : list) {
            WriteChild(child, writer, depth + 1);
        }
        return;
    }
    case NodeKind::Object: {
        const auto& dict = static_cast<const JSONObject&>(node).Dict();
        WriteCount(writer, dict.size(), Tag::Object, Tag::BigObject);
        for (const auto& [key, child] : dict) {
            writer.WriteString(key);
            WriteChild(child, writer, depth + 1);
        }
        return;
    }
    case NodeKind::Data:
        WriteScalar(static_cast<const JSONData&>(node), writer);
        return;
    case NodeKind::Binary: {
        const auto& binary = static_cast<const JSONBinary&>(node);
        const auto length = static_cast<std::size_t>(binary.Length());
        WriteCount(writer, length, Tag::Binary, Tag::BigBinary);
        writer.WriteBytes(std::span(binary.Data()).subspan(static_cast<std::size_t>(binary.Start()), length));
        return;
    }
    case NodeKind::Base:
    case NodeKind::LazyCreator:
        return;
    }
}

} // namespace

void Serialize(const JSONNode& node, BinaryWriter& writer) { Write(node, writer, 0); }

} // namespace Kestrum
