// The binary node form byte by byte, and the typing a received node gets.
#include "messaging/codec/JSONBinaryForm.hpp"

#include "RandomTrees.hpp"
#include "TestBytes.hpp"
#include "messaging/codec/CodecErrors.hpp"
#include "messaging/json/JSONBinary.hpp"

#include <gtest/gtest.h>

namespace Kestrum {
namespace {

using testing::Hex;
using Tag = JSONBinaryTag;

// Serializes into a 1 MiB buffer and trims it to what was written, so a test tree must encode to
// no more than that.
std::vector<std::uint8_t> Write(const NodeRef& node) {
    std::vector<std::uint8_t> bytes(1 << 20);
    BinaryWriter writer(bytes);
    Serialize(*node, writer);
    bytes.resize(writer.Position());
    return bytes;
}

// Reads one root node and does not check that the input was used up. Tests may therefore append
// bytes after it.
NodeRef Read(const std::vector<std::uint8_t>& bytes) {
    BinaryReader reader(bytes);
    return Deserialize(reader);
}

// The order of the Add calls is the order of the members on the wire, and the byte test depends on
// it.
NodeRef PingEnvelope() {
    auto envelope = JSONObject::Make();
    envelope->Add("data", JSONObject::Make());
    envelope->Add("route", "ping");
    envelope->Add("msgId", 1);
    return envelope;
}

TEST(JSONBinaryForm, PingEnvelopeIsThe30BytesOfTheProtocol) {
    const auto bytes = Write(PingEnvelope());
    // Object tag 02 with 3 members, each a length-prefixed key followed by its node. "data" is an
    // empty object, 02 00, "route" is a string, 03 04 and four letters, and "msgId" is the number
    // 1 as a ushort, 0e 01 00.
    EXPECT_EQ(bytes, Hex("02 03 04 64 61 74 61 02 00 05 72 6f 75 74 65 03 04 70 69 6e 67 05 6d 73 67 49 64 0e 01 00"));

    const NodeRef back = Read(bytes);
    ASSERT_EQ(back->Kind(), NodeKind::Object);
    EXPECT_EQ(back->Keys(), (std::vector<std::string>{"data", "route", "msgId"}));
    EXPECT_EQ(back["data"]->Kind(), NodeKind::Object);
    EXPECT_EQ(back["data"]->Count(), 0);
    EXPECT_EQ(back["route"]->GetJsonType(), Tag::String);
    EXPECT_EQ(back["route"]->Value(), "ping");
    // Integers arrive through the narrowing constructors: a UShortValue 1 is a ByteValue.
    EXPECT_EQ(back["msgId"]->GetJsonType(), Tag::ByteValue);
    EXPECT_EQ(back["msgId"], 1);
}

TEST(JSONBinaryForm, CountsBelow256TakeTheSmallFormAndOthersTheBig) {
    struct Case {
        const char* name;
        // Builds a node whose count is exactly n: children for the array and the object, bytes for
        // the binary.
        std::function<NodeRef(int)> make;
        Tag small;
        Tag big;
    };
    const Case cases[] = {
        {"array",
         [](int n) {
             auto a = JSONArray::Make();
             for (int i = 0; i < n; ++i)
                 a->Add(JSONData::NullValue());
             return NodeRef(a);
         },
         Tag::Array, Tag::BigArray},
        {"object",
         [](int n) {
             auto o = JSONObject::Make();
             // The keys "0", "1" and so on are all different, so no member replaces another and
             // the count reaches n.
             for (int i = 0; i < n; ++i)
                 o->Add(std::to_string(i), JSONData::NullValue());
             return NodeRef(o);
         },
         Tag::Object, Tag::BigObject},
        {"binary",
         [](int n) { return NodeRef(JSONBinary::Make(std::vector<std::uint8_t>(static_cast<std::size_t>(n), 7))); },
         Tag::Binary, Tag::BigBinary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 255 is the largest count that fits the single byte of the small form.
        const auto small = Write(c.make(255));
        EXPECT_EQ(small[0], static_cast<std::uint8_t>(c.small));
        EXPECT_EQ(small[1], 255);
        const auto big = Write(c.make(256));
        EXPECT_EQ(big[0], static_cast<std::uint8_t>(c.big));
        // The big form stores its count as four bytes, lowest first, so 256 is 00 01 00 00.
        EXPECT_EQ(std::vector<std::uint8_t>(big.begin() + 1, big.begin() + 5), Hex("00 01 00 00"));
        EXPECT_EQ(Read(small)->Count(), 255);
        EXPECT_EQ(Read(big)->Count(), 256);
    }
}

TEST(JSONBinaryForm, StringPrefixCountsUtf8BytesInGroupsOf7Bits) {
    // 128 needs eight bits. The low seven are 0 and go out as 80, where the top bit says that more
    // follows, and then comes 01. With the tag that makes three bytes ahead of the text.
    const auto ascii = Write(NodeRef(std::string(128, 'a')));
    EXPECT_EQ(ascii[0], static_cast<std::uint8_t>(Tag::String));
    EXPECT_EQ(ascii[1], 0x80);
    EXPECT_EQ(ascii[2], 0x01);
    EXPECT_EQ(ascii.size(), 3U + 128U);

    const auto vietnamese = Write(NodeRef("Cá Mập")); // 6 characters, 9 UTF-8 bytes
    EXPECT_EQ(vietnamese[1], 9);
    EXPECT_EQ(Read(vietnamese)->Value(), "Cá Mập");

    // 16384 is 2 to the 14th, the first length that needs a third group.
    const auto long16k = Write(NodeRef(std::string(16384, 'b')));
    EXPECT_EQ(std::vector<std::uint8_t>(long16k.begin() + 1, long16k.begin() + 4), Hex("80 80 01"));
}

TEST(JSONBinaryForm, ScalarsWriteTheirOwnKindAndWidth) {
    // Sets the kind through the setters, because a small integer given to a constructor is
    // narrowed, as the msgId of the ping shows, and would not be written with the kind under test.
    auto typed = [](Tag kind) {
        auto data = JSONData::Make(std::int32_t{0});
        switch (kind) {
        case Tag::IntValue:
            data->SetAsInt(-2);
            break;
        case Tag::LongValue:
            data->SetAsLong(-2);
            break;
        case Tag::ShortValue:
            data->SetAsShort(-2);
            break;
        case Tag::UIntValue:
            data->SetAsUInt(2);
            break;
        default:
            break;
        }
        return NodeRef(data);
    };
    struct Case {
        const char* name;
        NodeRef node;
        const char* bytes;
    };
    // Numbers are written lowest byte first, so 0x1234 becomes 34 12. Negative ones are in two's
    // complement: -2 as an int is fe ff ff ff.
    const Case cases[] = {
        {"int", typed(Tag::IntValue), "04 fe ff ff ff"},
        {"double", NodeRef(0.5), "05 00 00 00 00 00 00 e0 3f"},
        {"bool", NodeRef(true), "06 01"},
        {"float", NodeRef(1.5F), "07 00 00 c0 3f"},
        {"long", typed(Tag::LongValue), "08 fe ff ff ff ff ff ff ff"},
        {"byte", NodeRef(std::uint8_t{200}), "09 c8"},
        {"short", typed(Tag::ShortValue), "0a fe ff"},
        {"null", NodeRef(JSONData::NullValue()), "0b"},
        {"sbyte", NodeRef(std::int8_t{-2}), "0d fe"},
        {"ushort", NodeRef(std::uint16_t{0x1234}), "0e 34 12"},
        {"uint", typed(Tag::UIntValue), "0f 02 00 00 00"},
        {"string", NodeRef("x"), "03 01 78"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Write(c.node), Hex(c.bytes));
    }
    // Nothing to write for a placeholder: it stands for a member that is not there.
    EXPECT_TRUE(Write(JSONObject::Make()->Get("missing")).empty());
}

TEST(JSONBinaryForm, ReceivedScalarsAreTypedAsTheNodeModelMakesThem) {
    struct Case {
        const char* bytes;
        Tag kind;
        std::string text;
    };
    // The kind read can differ from the tag on the wire, because the value decides. Bytes 70 11 01
    // 00 are 0x11170, which is 70000 and too large for a ushort, so it stays an int, while 7
    // narrows to a ushort.
    const Case cases[] = {
        {"03 03 30 30 37", Tag::String, "007"}, // a leading zero stays text
        {"03 02 31 32", Tag::SByteValue, "12"}, // a number in text becomes a number
        {"03 04 74 72 75 65", Tag::BoolValue, "true"},
        {"04 70 11 01 00", Tag::IntValue, "70000"},
        {"04 07 00 00 00", Tag::UShortValue, "7"}, // an int of 0..65535 narrows
        {"04 f9 ff ff ff", Tag::IntValue, "-7"},
        {"08 05 00 00 00 00 00 00 00", Tag::UIntValue, "5"},
        {"0a 05 00", Tag::SByteValue, "5"},
        {"0e 05 00", Tag::ByteValue, "5"},
        {"0f 07 00 00 00", Tag::UShortValue, "7"},
        {"06 02", Tag::BoolValue, "true"}, // any non-zero byte is true
        {"06 00", Tag::BoolValue, "false"},
        {"09 ff", Tag::ByteValue, "255"},
        {"0d ff", Tag::SByteValue, "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const NodeRef node = Read(Hex(c.bytes));
        EXPECT_EQ(node->GetJsonType(), c.kind);
        EXPECT_EQ(node->Value(), c.text);
    }
    // Compares pointers: a null on the wire becomes the one shared null node.
    EXPECT_EQ(Read(Hex("0b")).Ptr(), JSONData::NullValue());
}

TEST(JSONBinaryForm, ReaderTakesWhatTheServerMaySend) {
    // A repeated key keeps its last value in its first place.
    const NodeRef repeated = Read(Hex("02 02 01 61 09 01 01 61 09 02"));
    EXPECT_EQ(repeated->Count(), 1);
    EXPECT_EQ(repeated["a"], 2);
    // A Big count below 1 reads no children.
    EXPECT_EQ(Read(Hex("10 ff ff ff ff"))->Count(), 0);
    EXPECT_EQ(Read(Hex("11 00 00 00 00"))->Count(), 0);
    // Bytes after the root are left alone.
    EXPECT_EQ(Read(Hex("09 05 ff ff")), 5);
    const NodeRef binary = Read(Hex("0c 03 01 02 03"));
    ASSERT_EQ(binary->Kind(), NodeKind::Binary);
    EXPECT_EQ(binary.As<JSONBinary>()->Data(), Hex("01 02 03"));
}

// The exact texts are checked, so rewording an error in the codec means changing this table as
// well.
TEST(JSONBinaryForm, MalformedInputFailsWithItsText) {
    struct Case {
        const char* name;
        const char* bytes;
        const char* error;
    };
    // The shared error for input that stops too early, whichever part of a node was being read.
    const char* const end = "Unable to read beyond the end of the stream.";
    // The huge counts, ff ff ff 7f, declare 2147483647 items with almost nothing behind them, and
    // must end in the ordinary end-of-stream error. A string length may take five bytes. Four of
    // them carry 28 bits, which leaves 4 for the fifth, so a fifth byte of 1f goes past 32 bits.
    const Case cases[] = {
        {"empty", "", end},
        {"tag 0", "00", "Error deserializing JSON. Unknown tag: 0"},
        {"tag 19", "13", "Error deserializing JSON. Unknown tag: 19"},
        {"tag 255 inside", "01 02 09 01 ff", "Error deserializing JSON. Unknown tag: 255"},
        {"short int", "04 01 02", end},
        {"string past the end", "03 05 61 62", end},
        {"array of 3, two given", "01 03 0b 0b", end},
        {"huge big array", "10 ff ff ff 7f 0b", end},
        {"huge big object", "11 ff ff ff 7f", end},
        {"key past the end", "02 01 7f 61", end},
        {"negative big binary", "12 fb ff ff ff", "Error deserializing JSON. Negative binary length: -5"},
        {"huge big binary", "12 ff ff ff 7f 01", end},
        {"six-byte string length", "03 80 80 80 80 80 01",
         "Too many bytes in what should have been a 7 bit encoded Int32."},
        {"length past 32 bits", "03 ff ff ff ff 1f", "Too many bytes in what should have been a 7 bit encoded Int32."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)Read(Hex(c.bytes));
            // Reached only when Read returned normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const JSONError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(JSONBinaryForm, NestingIsCappedOnBothSides) {
    // Each pair 01 01 is an array with one child, and the closing 0B is a null. A depth of 2 gives
    // 01 01 01 01 0b.
    const auto nested = [](int depth) {
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < depth; ++i) {
            bytes.insert(bytes.end(), {0x01, 0x01});
        }
        bytes.push_back(0x0B);
        return bytes;
    };
    // The cap is inclusive: MaxNestingDepth arrays are read and one more is refused.
    EXPECT_NO_THROW((void)Read(nested(JSON::MaxNestingDepth)));
    EXPECT_THROW((void)Read(nested(JSON::MaxNestingDepth + 1)), JSONError);
    // Far past the cap, where recursion without a limit could exhaust the stack.
    EXPECT_THROW((void)Read(nested(100000)), JSONError);

    // A tree that contains itself fails instead of recursing without end.
    auto loop = JSONArray::Make();
    loop->Add(loop);
    EXPECT_THROW((void)Write(loop), JSONError);
    // Drops the reference the array holds to itself, which would otherwise keep it alive after the
    // test.
    loop->Clear();
}

TEST(JSONBinaryForm, AFrameOfMillionsOfTinyNodesIsRefused) {
    // A big array of nulls: one byte per node on the wire.
    const auto nulls = [](std::size_t count) {
        std::vector<std::uint8_t> bytes = {0x10};
        // Writes the count as four bytes, lowest first, as the big form expects.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(count >> shift));
        }
        bytes.insert(bytes.end(), count, 0x0B);
        return bytes;
    };
    // The root array counts as a node too, so MaxDeserializedNodes - 1 children reach the limit
    // exactly. One child more, below, is refused.
    EXPECT_EQ(Read(nulls(MaxDeserializedNodes - 1))->Count(), static_cast<int>(MaxDeserializedNodes - 1));
    try {
        (void)Read(nulls(MaxDeserializedNodes));
        ADD_FAILURE() << "no failure";
    } catch (const JSONError& e) {
        EXPECT_STREQ(e.what(), "Error deserializing JSON. Too many nodes");
    }
}

TEST(JSONBinaryForm, WriterStopsAtTheEndOfItsSpan) {
    // The envelope needs 30 bytes, so five run out partway through its first member. The writer
    // must throw there and not grow the vector.
    std::vector<std::uint8_t> bytes(5);
    BinaryWriter writer(bytes);
    try {
        Serialize(*PingEnvelope(), writer);
        ADD_FAILURE() << "no failure";
    } catch (const StreamFullError& e) {
        EXPECT_STREQ(e.what(), "Memory stream is not expandable.");
    }
}

TEST(JSONBinaryForm, RandomTreesRoundTrip) {
    // A fixed seed gives the same trees on every run, so the index in the trace is enough to find
    // a failing one again.
    std::mt19937 random(1102);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        const NodeRef tree = testing::RandomTree(random);
        const auto bytes = Write(tree);
        const NodeRef back = Read(bytes);
        // Compares the text and not the node kinds, since reading may narrow a number to another
        // kind with the same value.
        EXPECT_EQ(back.ToString(), tree.ToString());
    }
}

} // namespace
} // namespace Kestrum
