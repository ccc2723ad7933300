// Reading the binary node form from untrusted bytes. The reader's failure is sticky, so
// loops stop as soon as the bytes run out and the one end-of-data error is raised at the
// end; a count is only ever a loop bound, never a size to allocate.
#include "messaging/codec/JSONBinaryForm.hpp"

#include "messaging/codec/CodecErrors.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONBinary.hpp"

#include <string>

namespace Kestrum {
namespace {

using Tag = JSONBinaryTag;

class NodeReader {
public:
    explicit NodeReader(BinaryReader& reader) : reader_(reader) {}

    NodeRef Read(int depth) {
        if (++nodes_ > MaxDeserializedNodes) {
            throw JSONError("Error deserializing JSON. Too many nodes");
        }
        const std::uint8_t tag = reader_.ReadByte();
        switch (static_cast<Tag>(tag)) {
        case Tag::Array:
            return ReadArray(reader_.ReadByte(), depth);
        case Tag::BigArray:
            return ReadArray(reader_.Read<std::int32_t>(), depth);
        case Tag::Object:
            return ReadObject(reader_.ReadByte(), depth);
        case Tag::BigObject:
            return ReadObject(reader_.Read<std::int32_t>(), depth);
        case Tag::String:
            return NodeRef(ReadString());
        // Integers are made through the narrowing constructors, so a received kind can
        // change: an IntValue 7 arrives as a UShortValue, a LongValue 5 as a UIntValue.
        case Tag::IntValue:
            return Data(reader_.Read<std::int32_t>());
        case Tag::DoubleValue:
            return Data(reader_.Read<double>());
        case Tag::BoolValue:
            return Data(reader_.ReadByte() != 0);
        case Tag::FloatValue:
            return Data(reader_.Read<float>());
        case Tag::LongValue:
            return Data(reader_.Read<std::int64_t>());
        case Tag::ByteValue:
            return Data(reader_.Read<std::uint8_t>());
        case Tag::ShortValue:
            return Data(reader_.Read<std::int16_t>());
        case Tag::NullValue:
            return NodeRef(JSONData::NullValue());
        case Tag::Binary:
            return ReadBinary(reader_.ReadByte());
        case Tag::BigBinary:
            return ReadBinary(reader_.Read<std::int32_t>());
        case Tag::SByteValue:
            return Data(reader_.Read<std::int8_t>());
        case Tag::UShortValue:
            return Data(reader_.Read<std::uint16_t>());
        case Tag::UIntValue:
            return Data(reader_.Read<std::uint32_t>());
        }
        if (reader_.Failed()) {
            return {}; // the bytes ended before the tag
        }
        throw JSONError("Error deserializing JSON. Unknown tag: " + std::to_string(tag));
    }

private:
    template <class T>
    static NodeRef Data(T value) {
        return NodeRef(JSONData::Make(value));
    }

    void Enter(int depth) const {
        if (depth >= JSON::MaxNestingDepth) {
            throw JSONError("Error deserializing JSON. Nesting too deep");
        }
    }

    NodeRef ReadArray(std::int64_t count, int depth) {
        Enter(depth);
        auto array = JSONArray::Make();
        for (std::int64_t i = 0; i < count && !reader_.Failed(); ++i) {
            array->Add(Read(depth + 1));
        }
        return array;
    }

    NodeRef ReadObject(std::int64_t count, int depth) {
        Enter(depth);
        auto object = JSONObject::Make();
        for (std::int64_t i = 0; i < count && !reader_.Failed(); ++i) {
            const std::string_view key = ReadString(); // a view of the input, read before the value
            object->Set(key, Read(depth + 1));         // a repeated key keeps the last value
        }
        return object;
    }

    NodeRef ReadBinary(std::int64_t length) {
        if (length < 0) {
            throw JSONError("Error deserializing JSON. Negative binary length: " + std::to_string(length));
        }
        const auto bytes = reader_.ReadBytes(static_cast<std::size_t>(length));
        return NodeRef(JSONBinary::Make(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
    }

    std::string_view ReadString() {
        const auto text = reader_.ReadString();
        if (!text) {
            throw JSONError("Too many bytes in what should have been a 7 bit encoded Int32.");
        }
        return *text;
    }

    BinaryReader& reader_;
    std::size_t nodes_ = 0;
};

} // namespace

NodeRef Deserialize(BinaryReader& reader) {
    NodeRef node = NodeReader(reader).Read(0);
    if (reader.Failed()) {
        throw EndOfDataError();
    }
    return node;
}

} // namespace Kestrum
