// Containers, placeholders for missing members, and equality.
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONBinary.hpp"
#include "messaging/json/JSONErrors.hpp"

#include <gtest/gtest.h>

namespace Kestrum {
namespace {

using Tag = JSONBinaryTag;

// A repeated key overwrites the value in its old slot instead of moving to the end: b stays first
// but now holds 3.
TEST(JSONObjectTest, KeepsInsertionOrderAndPlaceOnReplace) {
    auto object = JSONObject::Make();
    object->Add("b", 1);
    object->Add("a", 2);
    object->Add("b", 3);
    EXPECT_EQ(object->Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(NodeRef(object).ToString(), "{\"b\":3,\"a\":2}");
}

// Add without a key writes under the empty key, so the second call replaces the first and the
// count stays 1. A nullopt key gets a newly generated name on every call, so those two calls add
// two entries and the count reaches 3.
TEST(JSONObjectTest, AddWithoutKeyUsesTheEmptyKeyAndNulloptAFreshOne) {
    auto object = JSONObject::Make();
    object->Add(NodeRef(1));
    object->Add(NodeRef(2));
    EXPECT_EQ(object->Count(), 1);
    EXPECT_EQ(object->Get("")->AsInt(), 2);
    object->Add(std::nullopt, 3);
    object->Add(std::nullopt, 4);
    ASSERT_EQ(object->Count(), 3);
    // Index 0 is still the empty key, so the generated names sit at 1 and 2. The 36 characters are
    // 32 hex digits and 4 hyphens.
    EXPECT_EQ(object->Keys()[1].size(), 36U) << "a GUID text";
    EXPECT_NE(object->Keys()[1], object->Keys()[2]);
}

// Lookup by key has to stay right after both a replace and a removal. Re-adding k5 keeps the count
// at 200, and once k0 is gone k1 leads the order while k199 still gives 199.
TEST(JSONObjectTest, ManyKeysStayFindableAfterRemovals) {
    auto object = JSONObject::Make();
    for (int i = 0; i < 200; ++i) {
        object->Add("k" + std::to_string(i), i);
    }
    object->Add("k5", -1);
    EXPECT_EQ(object->Count(), 200);
    EXPECT_EQ(object->Remove("k0")->AsInt(), 0);
    // Removing a key that is already gone gives an absent reference instead of throwing.
    EXPECT_TRUE(object->Remove("k0").IsAbsent());
    EXPECT_EQ(object->Get("k5")->AsInt(), -1);
    EXPECT_EQ(object->Get("k199")->AsInt(), 199);
    EXPECT_EQ(object->Keys().front(), "k1");
}

// RemoveNode matches by value and stops at the first hit: y and z both hold the text a, so y goes
// and z stays.
TEST(JSONObjectTest, RemoveByIndexIsRefusedAndByNodeTakesTheFirstEqual) {
    auto object = JSONObject::Make();
    object->Add("x", 1);
    object->Add("y", "a");
    object->Add("z", "a");
    try {
        object->Remove(0);
        // Reached only when Remove returns normally, so a removal that quietly succeeds fails the
        // test.
        FAIL();
    } catch (const JSONError& e) {
        EXPECT_STREQ(e.what(), "Json object not support this operation: remove by index");
    }
    EXPECT_FALSE(object->RemoveNode(NodeRef("a")).IsAbsent());
    EXPECT_EQ(object->Keys(), (std::vector<std::string>{"x", "z"}));
    EXPECT_TRUE(object->RemoveNode(NodeRef("nope")).IsAbsent());
}

// An absent reference and the placeholder of a missing key both end up as the one shared null. The
// pointers are compared because a separate node that merely prints null would not be enough.
TEST(JSONObjectTest, NullLikeValuesAreStoredAsTheSharedNull) {
    auto object = JSONObject::Make();
    object->Add("a", NodeRef());
    object->Add("b", object->Get("missing"));
    EXPECT_EQ(object->Get("a").Ptr(), JSONData::NullValue());
    EXPECT_EQ(object->Get("b").Ptr(), JSONData::NullValue());
    EXPECT_EQ(NodeRef(object).ToString(), "{\"a\":null,\"b\":null}");
}

// Reading past the end yields a placeholder and leaves the array as it was. Writing past the end
// appends without padding, so Set(5, 9) on two elements lands at index 2.
TEST(JSONArrayTest, OutOfRangeReadsGivePlaceholdersAndWritesAppend) {
    auto array = JSONArray::Make();
    array->Add(1);
    array->Add(2);
    const NodeRef fifth = array->Get(5);
    EXPECT_EQ(fifth->Kind(), NodeKind::LazyCreator);
    EXPECT_TRUE(fifth == nullptr);
    array->Set(5, 9);
    ASSERT_EQ(array->Count(), 3);
    EXPECT_EQ(array->Get(2)->AsInt(), 9);
    array->Set(0, 7);
    EXPECT_EQ(array->Get(0)->AsInt(), 7);
    EXPECT_EQ(array->Get("1")->AsInt(), 2) << "a key reads as a position";
    // A key that is not a number cannot become a position, so it throws instead of giving a
    // placeholder.
    EXPECT_THROW((void)array->Get("one"), JSONFormatError);
}

TEST(JSONArrayTest, RemoveInsertAndRanges) {
    auto array = JSONArray::Parse("[0,1,2,3,4]").As<JSONArray>();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->Remove(1)->AsInt(), 1);
    EXPECT_TRUE(array->Remove(10).IsAbsent());
    // This removes by value, not position: after index 1 went, the array is [0,2,3,4], and taking
    // out the value 3 leaves [0,2,4].
    array->RemoveNode(NodeRef(3));
    EXPECT_EQ(NodeRef(array).ToString(), "[0,2,4]");
    array->InsertAt(1, NodeRef());
    // A position past the end appends, so 5 simply becomes the last element.
    array->InsertAt(99, 5);
    EXPECT_EQ(NodeRef(array).ToString(), "[0,null,2,4,5]");
    array->RemoveRange(9, 100);
    EXPECT_EQ(array->Count(), 5) << "a start out of range does nothing";
    // Start 3 is valid in five elements but only two follow it, so a count of 3 throws. The start
    // is judged first, which is why (9, 100) above is ignored despite its larger count.
    EXPECT_THROW(array->RemoveRange(3, 3), std::out_of_range);
    array->RemoveRange(1, 2);
    EXPECT_EQ(NodeRef(array).ToString(), "[0,4,5]");
}

// Some reads of a missing key write to the object. AsInt, AsByte and AsLong all leave a zero of
// kind UShortValue, while AsUInt, AsSByte, AsUShort and a null comparison leave the key missing.
TEST(JSONLazyCreatorTest, NumericReadsOfMissingKeysInsertDefaults) {
    struct Case {
        const char* name;
        void (*read)(const NodeRef&);
        // Kind of the entry the read leaves behind; nullopt means the key must still be missing
        // afterwards.
        std::optional<Tag> inserted;
    };
    const Case cases[] = {
        {"AsInt", [](const NodeRef& n) { EXPECT_EQ(n->AsInt(), 0); }, Tag::UShortValue},
        {"AsByte", [](const NodeRef& n) { EXPECT_EQ(n->AsByte(), 0); }, Tag::UShortValue},
        {"AsLong", [](const NodeRef& n) { EXPECT_EQ(n->AsLong(), 0); }, Tag::UShortValue},
        {"AsFloat", [](const NodeRef& n) { EXPECT_EQ(n->AsFloat(), 0); }, Tag::FloatValue},
        {"AsDouble", [](const NodeRef& n) { EXPECT_EQ(n->AsDouble(), 0); }, Tag::DoubleValue},
        {"AsBool", [](const NodeRef& n) { EXPECT_FALSE(n->AsBool()); }, Tag::BoolValue},
        {"AsUInt", [](const NodeRef& n) { EXPECT_EQ(n->AsUInt(), 0U); }, std::nullopt},
        {"AsSByte", [](const NodeRef& n) { EXPECT_EQ(n->AsSByte(), 0); }, std::nullopt},
        {"AsUShort", [](const NodeRef& n) { EXPECT_EQ(n->AsUShort(), 0); }, std::nullopt},
        {"== null", [](const NodeRef& n) { EXPECT_TRUE(n == nullptr); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object per case, since an entry left by one read would hide what the next one
        // does.
        const NodeRef object = JSONObject::Make();
        c.read(object["missing"]);
        EXPECT_EQ(object->HasKey("missing"), c.inserted.has_value());
        if (c.inserted) {
            EXPECT_EQ(object["missing"]->GetJsonType(), *c.inserted);
        }
    }
}

TEST(JSONLazyCreatorTest, WritesThroughPlaceholdersBuildThePath) {
    const NodeRef root = JSONObject::Make();
    // Both steps are placeholders until the write: setting 5 creates the object under a and then
    // the entry b inside it.
    root["a"]["b"]->SetAsInt(5);
    EXPECT_EQ(root.ToString(), "{\"a\":{\"b\":5}}");
    EXPECT_EQ(root["a"]["b"]->GetJsonType(), Tag::UShortValue) << "placeholder setters narrow";

    // Add without a key turns the placeholder into an array; a keyed path, as above, turns it into
    // an object.
    root["list"]->Add(NodeRef(1));
    EXPECT_EQ(root["list"].ToString(), "[1]");

    // AsObject on a placeholder stores a new object in the parent and returns that same object, so
    // what is added to made shows up under root.
    const NodeRef made = root["made"]->AsObject();
    made->Add("x", true);
    EXPECT_EQ(root["made"].ToString(), "{\"x\":true}");

    root["u"]->SetAsUInt(4);
    EXPECT_FALSE(root->HasKey("u"));

    // The placeholder is held in a variable on purpose. Indexing root again after the first write
    // would find the stored node, and the second write would then change it.
    const NodeRef placeholder = root["once"];
    placeholder->SetAsInt(1);
    placeholder->SetAsInt(2);
    EXPECT_EQ(root["once"]->AsInt(), 1) << "a placeholder inserts once";

    const NodeRef array = JSONArray::Make();
    // Index 3 of an empty array is not padded with nulls; the value lands at index 0.
    array[3]->SetAsBool(true);
    EXPECT_EQ(array.ToString(), "[true]");
}

// An absent reference, the shared null and the placeholder of a missing key all equal nullptr. A
// stored 0 does not, and neither does an empty object.
TEST(JSONEqualityTest, NullLikeComparisons) {
    const NodeRef object = JSONObject::Make();
    EXPECT_TRUE(NodeRef() == nullptr);
    EXPECT_TRUE(NodeRef(JSONData::NullValue()) == nullptr);
    EXPECT_TRUE(object["missing"] == nullptr);
    EXPECT_TRUE(object["missing"] == NodeRef(JSONData::NullValue()));
    EXPECT_FALSE(object == nullptr);
    EXPECT_FALSE(NodeRef(0) == nullptr);
    EXPECT_FALSE(NodeRef(JSONData::NullValue()) == 0);
    EXPECT_EQ(object->Count(), 0) << "comparing changes nothing";
}

TEST(JSONEqualityTest, ScalarsCompareByKind) {
    EXPECT_TRUE(NodeRef(5) == NodeRef(std::int64_t{5})) << "integer kinds as 64-bit";
    EXPECT_TRUE(NodeRef(5) == 5);
    EXPECT_TRUE(5 == NodeRef(5));
    EXPECT_TRUE(NodeRef(5) != 6);
    EXPECT_TRUE(NodeRef(6) == 5.5) << "a plain double converts to the integer by rounding";
    // 0.5 is exact in both widths, so float and double agree. 0.1F widened to double is about
    // 0.1000000015, so the next comparison with 0.1 fails.
    EXPECT_TRUE(NodeRef(0.5F) == NodeRef(0.5));
    EXPECT_FALSE(NodeRef(0.1F) == 0.1);
    EXPECT_TRUE(NodeRef(true) == 1);
    EXPECT_TRUE(NodeRef("abc") == "abc");
    EXPECT_TRUE(NodeRef("abc") == std::string("abc"));
    // The text 12 was guessed to be a number, so 012 is converted to 12 before comparing. Text
    // nodes such as abc compare exactly, including case.
    EXPECT_TRUE(NodeRef("12") == "012") << "the text converts to the integer";
    EXPECT_FALSE(NodeRef("abc") == "ABC");
    EXPECT_TRUE(NodeRef(12) == "12");
    EXPECT_FALSE(NodeRef("x") == 5);
    const NodeRef a = JSONArray::Make();
    EXPECT_TRUE(a == a);
    EXPECT_FALSE(a == NodeRef(JSONArray::Make())) << "containers compare identity";
}

// The arguments after the bytes are offset and length: 1 and 2 select the bytes 2 and 3. Count and
// text follow the slice, but Childs walks the full four bytes.
TEST(JSONBinaryTest, SlicesAndTheirText) {
    const NodeRef binary = JSONBinary::Make({1, 2, 3, 4}, 1, 2);
    EXPECT_EQ(binary->Count(), 2);
    EXPECT_EQ(binary.ToString(), "[2,3]");
    EXPECT_EQ(binary->Childs().size(), 4U) << "children cover the whole array";
    EXPECT_EQ(JSONBinary::Make({1, 2, 3})->Length(), 3);
    EXPECT_THROW(JSONBinary::Make({1, 2}, 1, 5), std::out_of_range);
    EXPECT_EQ(NodeRef(std::vector<std::uint8_t>{9})->GetJsonType(), Tag::Binary);
}

// ListToJson types elements as if they were text, so 1 fits SByteValue and 200 needs ByteValue.
// ListIntToJson keeps the typed rules: -5 becomes IntValue, where a guess from text would give
// SByteValue.
TEST(JSONListsTest, ListToJsonGuessesEachText) {
    const NodeRef list = JSON::ListToJson(std::vector<std::uint8_t>{1, 200});
    EXPECT_EQ(list[0]->GetJsonType(), Tag::SByteValue);
    EXPECT_EQ(list[1]->GetJsonType(), Tag::ByteValue);
    EXPECT_EQ(JSON::ListIntToJson({5, -5})[1]->GetJsonType(), Tag::IntValue);
    EXPECT_EQ(JSON::ListByteToJson({1, 2, 3}, 2)->Count(), 2);
    // Null reads as 0 here instead of throwing, and the quoted 7 counts as a number.
    EXPECT_EQ(JSON::JsonArrToIntArr(JSON::Parse("[1,null,\"7\"]")), (std::vector<std::int32_t>{1, 0, 7}));
}

// An absent reference can still be used through the arrow: reads give zero, indexing stays absent
// at any depth, and Add is dropped without an error. Asking a scalar for its array gives an absent
// reference too.
TEST(NodeRefTest, AbsentReferencesReadAsAnEmptyNode) {
    const NodeRef absent;
    EXPECT_TRUE(absent["a"]["b"].IsAbsent());
    EXPECT_EQ(absent->AsInt(), 0);
    EXPECT_EQ(absent->Count(), 0);
    absent->Add("x", 1);
    EXPECT_TRUE(absent->Childs().empty());
    EXPECT_TRUE(NodeRef(5)->AsArray().IsAbsent());
}

} // namespace
} // namespace Kestrum
