// How a scalar's kind is fixed: from a typed value by narrowing, from text by guessing.
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace Kestrum {
namespace {

using Tag = JSONBinaryTag;

[[nodiscard]] Tag KindOf(const NodeRef& node) { return node->GetJsonType(); }

// A char or a long long must not silently pick a width.
static_assert(!std::is_constructible_v<NodeRef, char>);
// Callers holding such a type must cast to a fixed-width one. Since std::int64_t is accepted
// below, these assertions agree only where it is a different type from long long.
static_assert(!std::is_constructible_v<NodeRef, long long>);
static_assert(!std::is_constructible_v<NodeRef, unsigned long>);
static_assert(!std::is_constructible_v<JSONData, char>);
static_assert(std::is_constructible_v<NodeRef, std::int64_t>);

// The kind depends on the C++ type as well as the value: 5 becomes SByteValue from a short,
// ByteValue from an unsigned short, UShortValue from an int and UIntValue from a 64-bit integer.
TEST(JSONTyping, TypedValuesNarrowByTheTable) {
    struct Case {
        const char* name;
        NodeRef node;
        Tag kind;
        std::string text;
    };
    // Rows come in pairs around the limits. An int narrows up to 65535 and stays IntValue from
    // 65536; a 64-bit integer narrows up to 4294967295. Negative int and 64-bit values do not
    // narrow, so -5 stays IntValue or LongValue.
    const Case cases[] = {
        {"bool", NodeRef(true), Tag::BoolValue, "true"},
        {"byte", NodeRef(std::uint8_t{200}), Tag::ByteValue, "200"},
        {"sbyte", NodeRef(std::int8_t{-5}), Tag::SByteValue, "-5"},
        {"short 5", NodeRef(std::int16_t{5}), Tag::SByteValue, "5"},
        {"short -300", NodeRef(std::int16_t{-300}), Tag::ShortValue, "-300"},
        {"ushort 5", NodeRef(std::uint16_t{5}), Tag::ByteValue, "5"},
        {"ushort 256", NodeRef(std::uint16_t{256}), Tag::UShortValue, "256"},
        {"int 5", NodeRef(5), Tag::UShortValue, "5"},
        {"int 65535", NodeRef(65535), Tag::UShortValue, "65535"},
        {"int 65536", NodeRef(65536), Tag::IntValue, "65536"},
        {"int -5", NodeRef(-5), Tag::IntValue, "-5"},
        {"uint 7", NodeRef(7U), Tag::UShortValue, "7"},
        {"uint 70000", NodeRef(70000U), Tag::UIntValue, "70000"},
        {"long 5", NodeRef(std::int64_t{5}), Tag::UIntValue, "5"},
        {"long 4294967295", NodeRef(std::int64_t{4294967295}), Tag::UIntValue, "4294967295"},
        {"long 4294967296", NodeRef(std::int64_t{4294967296}), Tag::LongValue, "4294967296"},
        {"long -5", NodeRef(std::int64_t{-5}), Tag::LongValue, "-5"},
        {"float", NodeRef(1.5F), Tag::FloatValue, "1.5"},
        {"double", NodeRef(0.1), Tag::DoubleValue, "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KindOf(c.node), c.kind);
        EXPECT_EQ(c.node->Value(), c.text);
    }
}

// Whole numbers take the smallest kind that holds them, signed before unsigned at equal width: 12
// is SByteValue, 200 ByteValue, 40000 UShortValue, 70000 IntValue. This differs from typed values,
// where an int 12 would become UShortValue.
TEST(JSONTyping, TextIsGuessedByContent) {
    struct Case {
        const char* text;
        Tag kind;
    };
    // A leading zero, with or without a minus, keeps the text a string unless it is just 0, so
    // 007, 0.5 and -0 stay text. 1.5 fits a float, but 1.50 and 1e3 become doubles, as does a
    // whole number too large for 64 bits.
    const Case cases[] = {
        {"12", Tag::SByteValue},
        {"-128", Tag::SByteValue},
        {"200", Tag::ByteValue},
        {"-300", Tag::ShortValue},
        {"40000", Tag::UShortValue},
        {"70000", Tag::IntValue},
        {"3000000000", Tag::UIntValue},
        {"-3000000000", Tag::LongValue},
        {"1.5", Tag::FloatValue},
        {"3.14159265", Tag::DoubleValue},
        {"1e3", Tag::DoubleValue},
        {"1.50", Tag::DoubleValue},
        {"99999999999999999999", Tag::DoubleValue},
        {"TRUE", Tag::BoolValue},
        {" false ", Tag::BoolValue},
        {"null", Tag::String},
        {"", Tag::String},
        {"0", Tag::SByteValue},
        {"007", Tag::String},
        {"0.5", Tag::String},
        {"-0.5", Tag::String},
        {"-0", Tag::String},
        {"+3", Tag::String},
        {"1,000", Tag::String},
        {"0x1F", Tag::String},
        {"NaN", Tag::String},
        {"Infinity", Tag::String},
        {"abc", Tag::String},
        {"Xin chào", Tag::String},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const NodeRef node(c.text);
        EXPECT_EQ(KindOf(node), c.kind);
        // The original text is kept, not rebuilt from the number: 1.50 keeps its zero and " false
        // " its spaces.
        EXPECT_EQ(node->Value(), c.text) << "a guessed node keeps its text";
    }
}

// A null pointer and an empty optional both map to one shared object, so a change to it would show
// up in every tree that holds a null.
TEST(JSONTyping, NullTextsAndTheSharedNull) {
    EXPECT_EQ(NodeRef(static_cast<const char*>(nullptr)).Ptr(), JSONData::NullValue());
    EXPECT_EQ(NodeRef(std::optional<std::string>()).Ptr(), JSONData::NullValue());
    EXPECT_EQ(JSONData::NullValue()->Value(), "null");
    // The two setters refuse differently: the typed one throws, while SetValueText below is
    // silently ignored.
    EXPECT_THROW(JSONData::NullValue()->SetAsInt(1), JSONError);
    JSONData::NullValue()->SetValueText("changed");
    EXPECT_EQ(JSONData::NullValue()->Value(), "null") << "the shared null never changes";
}

// Construction narrows but typed setters do not: Make gives UShortValue for 5, and SetAsInt with
// the same 5 gives IntValue.
TEST(JSONTyping, TypedSettersTakeExactlyTheirKind) {
    auto node = JSONData::Make(std::int32_t{5});
    EXPECT_EQ(node->JsonDataType(), Tag::UShortValue);
    node->SetAsInt(5);
    EXPECT_EQ(node->JsonDataType(), Tag::IntValue);
    node->SetAsLong(7);
    EXPECT_EQ(node->JsonDataType(), Tag::LongValue);
    EXPECT_EQ(node->Value(), "7");
    node->SetValueText("012");
    EXPECT_EQ(node->JsonDataType(), Tag::String) << "setting Value does not guess";
    // SetValue does guess, but the leading zero makes 012 a string again; 12 then becomes
    // SByteValue.
    node->SetValue(std::string_view("012"));
    EXPECT_EQ(node->JsonDataType(), Tag::String);
    node->SetValue(std::string_view("12"));
    EXPECT_EQ(node->JsonDataType(), Tag::SByteValue);
}

TEST(JSONTyping, StringReadsRetypeTheNodeButKeepItsText) {
    // Starting from x gives a String node, and SetValueText keeps it one. Made directly from 12,
    // it would already be SByteValue and the read would have nothing to retype.
    auto node = JSONData::Make(std::string_view("x"));
    node->SetValueText("12");
    // The read changes the node: once the text converts, the kind becomes the one that was asked
    // for.
    EXPECT_EQ(node->AsInt(), 12);
    EXPECT_EQ(node->JsonDataType(), Tag::IntValue);
    EXPECT_EQ(node->Value(), "12");

    auto bad = JSONData::Make(std::string_view("abc"));
    // A failed read must leave the node as it was, so the kind may change only after the
    // conversion has succeeded.
    EXPECT_THROW((void)bad->AsInt(), JSONFormatError);
    EXPECT_EQ(bad->JsonDataType(), Tag::String);

    auto big = JSONData::Make(std::string_view("x"));
    big->SetValueText("300");
    // 300 is a valid number but above 255, so this is an overflow and not a format error.
    EXPECT_THROW((void)big->AsByte(), JSONOverflowError);
    EXPECT_EQ(big->JsonDataType(), Tag::String);

    auto flag = JSONData::Make(std::string_view("x"));
    flag->SetValueText(" True ");
    EXPECT_TRUE(flag->AsBool());
    EXPECT_EQ(flag->JsonDataType(), Tag::BoolValue);
}

TEST(JSONTyping, ReadsConvertBetweenKinds) {
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A plain cast
    // would give 3 for 3.5.
    EXPECT_EQ(NodeRef(2.5)->AsInt(), 2) << "halves round to even";
    EXPECT_EQ(NodeRef(3.5F)->AsInt(), 4);
    EXPECT_EQ(NodeRef(-2.5)->AsLong(), -2);
    EXPECT_EQ(NodeRef(true)->AsInt(), 1);
    EXPECT_EQ(NodeRef(300)->AsShort(), 300);
    // Values outside the target range throw instead of wrapping, so 300 does not turn into 44, nor
    // -1 into a large unsigned number. NaN counts as out of range too.
    EXPECT_THROW((void)NodeRef(300)->AsByte(), JSONOverflowError);
    EXPECT_THROW((void)NodeRef(-1)->AsUInt(), JSONOverflowError);
    EXPECT_THROW((void)NodeRef(1e300)->AsLong(), JSONOverflowError);
    EXPECT_THROW((void)NodeRef(std::numeric_limits<double>::quiet_NaN())->AsInt(), JSONOverflowError);
    EXPECT_FLOAT_EQ(NodeRef(7)->AsFloat(), 7.0F);
    EXPECT_DOUBLE_EQ(NodeRef(0.5F)->AsDouble(), 0.5);
    // Conversion works one way only: true reads as 1, but a number does not read as a bool.
    EXPECT_THROW((void)NodeRef(5)->AsBool(), JSONCastError);
    // The shared null throws on these reads, whereas containers give 0 or false.
    EXPECT_THROW((void)JSONData::NullValue()->AsInt(), JSONFormatError);
    EXPECT_THROW((void)JSONData::NullValue()->AsBool(), JSONCastError);
    EXPECT_EQ(JSONArray::Make()->AsInt(), 0);
    EXPECT_FALSE(JSONObject::Make()->AsBool());
}

// To is the forgiving counterpart of the As reads: it gives 0 for the shared null, where AsInt
// throws, and leaves a missing key missing, where AsInt would insert it.
TEST(JSONTyping, ValueConversionsGiveZeroForNullLike) {
    const NodeRef object = JSONObject::Make();
    EXPECT_EQ(object["missing"].To<std::int32_t>(), 0);
    EXPECT_FALSE(object->HasKey("missing")) << "a conversion inserts nothing";
    EXPECT_EQ(NodeRef(JSONData::NullValue()).To<std::int64_t>(), 0);
    EXPECT_EQ(NodeRef().To<double>(), 0.0);
    EXPECT_EQ(NodeRef("42").To<std::int32_t>(), 42);
    // A missing value has no text at all, which differs from an empty string; containers give
    // their JSON form.
    EXPECT_FALSE(object["missing"].ToText().has_value());
    EXPECT_EQ(NodeRef(5).ToText(), "5");
    EXPECT_EQ(JSON::Parse("[1,\"a\"]").ToText(), "[1,\"a\"]");
}

} // namespace
} // namespace Kestrum
