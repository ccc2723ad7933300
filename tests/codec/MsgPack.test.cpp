// The MessagePack form: the published bytes per node kind, and a decoder that turns every
// failure into null and stops at the end of the data.
#include "messaging/codec/MsgPackDecoder.hpp"

#include "RandomTrees.hpp"
#include "TestBytes.hpp"
#include "messaging/codec/JSONCodec.hpp"
#include "messaging/codec/JSONMsgPackForm.hpp"
#include "messaging/json/JSONBinary.hpp"

#include <gtest/gtest.h>

namespace Kestrum {
namespace {

using testing::Bytes;
using testing::Hex;
using Tag = JSONBinaryTag;

std::vector<std::uint8_t> Pack(const NodeRef& node) { return Bytes(SaveToMsgPackBuffer(*node)->Content()); }

NodeRef LongOne() {
    auto data = JSONData::Make(std::int32_t{0});
    data->SetAsLong(1);
    return data;
}

TEST(MsgPack, NodesWriteThePublishedForms) {
    auto ping = JSONObject::Make();
    ping->Add("route", "ping");
    ping->Add("msgId", 1);
    struct Case {
        const char* name;
        NodeRef node;
        std::string bytes;
    };
    const Case cases[] = {
        {"ping object", ping, "82 A5 72 6F 75 74 65 A4 70 69 6E 67 A5 6D 73 67 49 64 01"},
        {"-1", NodeRef(-1), "FF"},
        {"-32", NodeRef(-32), "E0"},
        {"-33", NodeRef(-33), "D0 DF"},
        {"127", NodeRef(127), "7F"},
        {"128", NodeRef(128), "CC 80"},
        {"256", NodeRef(256), "CD 01 00"},
        {"65536", NodeRef(65536), "CE 00 01 00 00"},
        {"uint 70000", NodeRef(70000U), "CE 00 01 11 70"},
        {"-129", NodeRef(-129), "D1 FF 7F"},
        {"-32769", NodeRef(-32769), "D2 FF FF 7F FF"},
        {"long 1", LongOne(), "D3 00 00 00 00 00 00 00 01"},
        {"float", NodeRef(1.5F), "CA 3F C0 00 00"},
        {"double", NodeRef(0.5), "CB 3F E0 00 00 00 00 00 00"},
        {"true", NodeRef(true), "C3"},
        {"false", NodeRef(false), "C2"},
        {"null", NodeRef(JSONData::NullValue()), "C0"},
        {"UTF-8 byte count", NodeRef("ấn"), "A4 E1 BA A5 6E"},
        {"array", NodeRef(JSON::ListIntToJson({1, 2})), "92 01 02"},
        {"binary", NodeRef(std::vector<std::uint8_t>{9, 8}), "C4 02 09 08"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pack(c.node), Hex(c.bytes));
    }
    EXPECT_EQ(Pack(NodeRef("ấấ"))[0], 0xA6); // two characters of 3 bytes each
}

TEST(MsgPack, HeadersGrowWithTheCount) {
    struct Case {
        std::size_t count;
        const char* str;
        const char* bin;
        const char* array;
    };
    const Case cases[] = {
        {15, "AF", "C4 0F", "9F"},
        {16, "B0", "C4 10", "DC 00 10"},
        {31, "BF", "C4 1F", "DC 00 1F"},
        {32, "D9 20", "C4 20", "DC 00 20"},
        {256, "DA 01 00", "C5 01 00", "DC 01 00"},
        {65536, "DB 00 01 00 00", "C6 00 01 00 00", "DD 00 01 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const auto text = Pack(NodeRef(std::string(c.count, 'k')));
        EXPECT_EQ(std::vector<std::uint8_t>(text.begin(), text.end() - static_cast<std::ptrdiff_t>(c.count)),
                  Hex(c.str));
        const auto bin = Pack(NodeRef(std::vector<std::uint8_t>(c.count, 1)));
        EXPECT_EQ(std::vector<std::uint8_t>(bin.begin(), bin.end() - static_cast<std::ptrdiff_t>(c.count)), Hex(c.bin));
        const auto array = Pack(JSON::ListByteToJson(std::vector<std::uint8_t>(c.count, 1)));
        EXPECT_EQ(std::vector<std::uint8_t>(array.begin(), array.end() - static_cast<std::ptrdiff_t>(c.count)),
                  Hex(c.array));
        auto object = JSONObject::Make();
        for (std::size_t i = 0; i < std::min<std::size_t>(c.count, 300); ++i) {
            object->Add(std::to_string(i), JSONData::NullValue());
        }
        EXPECT_EQ(Pack(object)[0], c.count <= 15 ? 0x8F : 0xDE);
    }
}

TEST(MsgPack, DecoderBuildsNodesByTheFirstByte) {
    struct Case {
        const char* bytes;
        Tag kind;
        std::string text;
    };
    const Case cases[] = {
        {"05", Tag::ByteValue, "5"},
        {"FF", Tag::IntValue, "-1"},
        {"CC 05", Tag::ByteValue, "5"},
        {"CD 00 05", Tag::ByteValue, "5"},
        {"CD 01 00", Tag::UShortValue, "256"},
        {"CE 00 00 00 07", Tag::UShortValue, "7"},
        {"D0 FB", Tag::SByteValue, "-5"},
        {"D1 FF 7F", Tag::ShortValue, "-129"},
        {"D2 00 00 00 05", Tag::UShortValue, "5"},
        {"D3 00 00 00 00 00 00 00 05", Tag::UIntValue, "5"},
        {"CA 3F C0 00 00", Tag::FloatValue, "1.5"},
        {"CB 3F E0 00 00 00 00 00 00", Tag::DoubleValue, "0.5"},
        {"C3", Tag::BoolValue, "true"},
        {"A2 31 32", Tag::SByteValue, "12"}, // strings are typed by their text
        {"A3 30 30 37", Tag::String, "007"},
        {"D9 01 78", Tag::String, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const NodeRef node = JSON::LoadFromMsgPackBytes(Hex(c.bytes));
        EXPECT_EQ(node->GetJsonType(), c.kind);
        EXPECT_EQ(node->Value(), c.text);
    }
    EXPECT_EQ(JSON::LoadFromMsgPackBytes(Hex("C4 02 01 02")).As<JSONBinary>()->Data(), Hex("01 02"));
    EXPECT_EQ(JSON::LoadFromMsgPackBytes(Hex("82 05 C3 A1 61 C0")).ToString(), R"({"5":true,"a":null})");
}

TEST(MsgPack, FailuresGiveNullAndLeaveTheReaderWhereTheyStopped) {
    const auto decode = [](const char* hex, std::size_t& position) {
        const auto bytes = Hex(hex);
        BinaryReader reader(bytes);
        NodeRef node = Utils::MsgPackDecoder::Decode(reader);
        position = reader.Position();
        return node;
    };
    std::size_t position = 0;
    EXPECT_EQ(decode("C0", position).Ptr(), JSONData::NullValue());
    EXPECT_EQ(decode("CF 00 00 00 00 00 00 00 01", position).Ptr(), JSONData::NullValue());
    EXPECT_EQ(position, 1U); // the uint 64 is refused before its bytes
    EXPECT_EQ(decode("C7 01 02", position).Ptr(), JSONData::NullValue());
    EXPECT_EQ(position, 1U); // an extension's payload is not skipped
    EXPECT_EQ(decode("CD 01", position).Ptr(), JSONData::NullValue());

    // The item after an unsupported byte is read from where it stopped.
    const NodeRef map = decode("81 A1 61 C1", position);
    EXPECT_EQ(map.ToString(), R"({"a":null})");
    const NodeRef array = decode("93 CF 05 06", position);
    EXPECT_EQ(array.ToString(), "[null,5,6]");
    // A null key gets a fresh unique key.
    const NodeRef nullKey = decode("81 C0 05", position);
    ASSERT_EQ(nullKey->Count(), 1);
    EXPECT_EQ(nullKey->Keys()[0].size(), 36U);
}

TEST(MsgPack, ContainersStopAtTheEndOfTheData) {
    // Announced counts of 4 billion over a few bytes: a decoder that trusted them would
    // append nulls for minutes and gigabytes.
    EXPECT_EQ(JSON::LoadFromMsgPackBytes(Hex("DD FF FF FF FF 01 02")).ToString(), "[1,2,null]");
    // The pair during which the bytes ran out is kept, as every failed item is (null under
    // a fresh key); nothing is made after it.
    const NodeRef map = JSON::LoadFromMsgPackBytes(Hex("DF FF FF FF FF A1 61 01"));
    EXPECT_EQ(map->Count(), 2);
    EXPECT_EQ(map["a"], 1);
    EXPECT_EQ(JSON::LoadFromMsgPackBytes(Hex("DD FF FF FF FF DD FF FF FF FF")).ToString(), "[[null]]");
    // A count that the bytes do hold is filled as announced.
    EXPECT_EQ(JSON::LoadFromMsgPackBytes(Hex("92 01")).ToString(), "[1,null]");
    // Nesting deeper than the cap gives null at the cap.
    std::vector<std::uint8_t> deep(100000, 0x91);
    const NodeRef tree = JSON::LoadFromMsgPackBytes(deep);
    int depth = 0;
    for (NodeRef at = tree; at->Kind() == NodeKind::Array; at = at[0]) {
        ++depth;
    }
    EXPECT_EQ(depth, JSON::MaxNestingDepth);
}

TEST(MsgPack, RandomTreesRoundTrip) {
    std::mt19937 random(1104);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const NodeRef tree = testing::RandomTree(random);
        EXPECT_EQ(JSON::LoadFromMsgPackBytes(Pack(tree)).ToString(), tree.ToString());
    }
}

} // namespace
} // namespace Kestrum
