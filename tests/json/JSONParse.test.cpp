// The text parser: typing of tokens, failures, and hostile input.
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"

#include <gtest/gtest.h>

#include <random>

namespace Kestrum {
namespace {

using Tag = JSONBinaryTag;

// Quotes do not decide the type; content does, so "5" and 5 both become SByteValue. Null is the
// exception: bare it is the shared null, quoted it stays the text null. 0.5 stays a string even
// when bare.
TEST(JSONParseTest, QuotedAndBareScalarsAreTypedAlike) {
    const NodeRef root = JSON::Parse(R"({"a":"5","b":5,"c":"x","d":null,"e":"null","f":"","g":TRUE,"h":0.5})");
    EXPECT_EQ(root["a"]->GetJsonType(), Tag::SByteValue);
    EXPECT_EQ(root["b"]->GetJsonType(), Tag::SByteValue);
    EXPECT_EQ(root["c"]->GetJsonType(), Tag::String);
    EXPECT_EQ(root["d"].Ptr(), JSONData::NullValue());
    EXPECT_EQ(root["e"]->GetJsonType(), Tag::String);
    EXPECT_EQ(root["e"]->Value(), "null");
    EXPECT_EQ(root["f"]->GetJsonType(), Tag::String);
    EXPECT_EQ(root["f"]->Value(), "");
    EXPECT_EQ(root["g"]->GetJsonType(), Tag::BoolValue);
    EXPECT_TRUE(root["g"]->AsBool());
    EXPECT_EQ(root["h"]->GetJsonType(), Tag::String);
    EXPECT_EQ(root["h"]->Value(), "0.5");
}

TEST(JSONParseTest, StructureRules) {
    struct Case {
        const char* input;
        const char* text;
    };
    // Inputs are read leniently. In "[1,2" the 2 is lost because no comma or bracket closes it,
    // while the 1 was already stored. A second root goes inside the first, so "[1] [2]" gives
    // [1,[2]]. A later duplicate key wins, line breaks inside quotes vanish, and half a surrogate
    // pair becomes U+FFFD.
    const Case cases[] = {
        {"[1, 2 ,3]", "[1,2,3]"},
        {"{ \" key \" : \" v \" }", "{\"key\":\"v\"}"},
        {"{\"a\":1,\"a\":2}", "{\"a\":2}"},
        {"[1,\n// a comment, with [brackets]\n2]", "[1,2]"},
        {"[\"a//b\"]", "[\"a//b\"]"},
        {"[\"\",\"\"]", "[\"\",\"\"]"},
        {"[1,[2,{\"x\":[]}]]", "[1,[2,{\"x\":[]}]]"},
        {"[1,2", "[1]"},
        {"{\"a\":1} trailing", "{\"a\":1}"},
        {"[1] [2]", "[1,[2]]"},
        {"\xEF\xBB\xBF[1]", "[1]"},
        {"[\"tab\\there\",\"\\u0041\\u00e9\"]", "[\"tab\\there\",\"A\xC3\xA9\"]"},
        {"[\"\\ud83d\\ude00\"]", "[\"\xF0\x9F\x98\x80\"]"},
        {"[\"\\ud83d\"]", "[\"\xEF\xBF\xBD\"]"},
        {"[\"it\\'s\",\"\\/\"]", "[\"it\\'s\",\"/\"]"},
        {"[a\\b]", "[\"a\"]"},
        {"[\"line\r\nbreak\"]", "[\"linebreak\"]"},
        {"[\"Xin chào thế giới\"]", "[\"Xin chào thế giới\"]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(JSON::Parse(c.input).ToString(), c.text);
    }
}

// The exact texts matter, including the input repeated after a line break. The closing bracket
// message alone leaves the input out.
TEST(JSONParseTest, FailuresCarryTheLibraryTexts) {
    struct Case {
        const char* input;
        std::string message;
    };
    const Case cases[] = {
        {"42", "JSON Parse: Json format not valid:\n42"},
        {"", "JSON Parse: Json format not valid:\n"},
        {"hello", "JSON Parse: Json format not valid:\nhello"},
        {"[1]]", "JSON Parse: Too many closing brackets"},
        {"}", "JSON Parse: Too many closing brackets"},
        {"[\"open]", "JSON Parse: Quotation marks seems to be messed up:\n[\"open]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        try {
            (void)JSON::Parse(c.input);
            // ADD_FAILURE does not leave the test, so the remaining rows still run.
            ADD_FAILURE() << "parsed";
        } catch (const JSONError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// Covers too few digits, none, non-hex letters and input that ends inside the escape. The last
// must be noticed before the four digits are taken.
TEST(JSONParseTest, BadUnicodeEscapesFailAsFormatErrors) {
    for (const char* input : {"[\"\\u12\"]", "[\"\\u\"]", "[\"\\uZZZZ\"]", "[\"\\u00"}) {
        SCOPED_TRACE(input);
        EXPECT_THROW((void)JSON::Parse(input), JSONFormatError);
    }
}

TEST(JSONParseTest, NestingIsBounded) {
    // Unclosed brackets are not an error in themselves, so depth alone decides: exactly
    // MaxNestingDepth parses, while 100000 must end in a JSONError.
    const std::string ok(static_cast<std::size_t>(JSON::MaxNestingDepth), '[');
    EXPECT_NO_THROW((void)JSON::Parse(ok));
    const std::string deep(100000, '[');
    EXPECT_THROW((void)JSON::Parse(deep), JSONError);
}

// The text form carries no kinds, so a second parse guesses them again and the types chosen here
// are lost.
TEST(JSONParseTest, TypedAnewOnEachRoundTrip) {
    const NodeRef object = JSONObject::Make();
    auto five = JSONData::Make(std::int32_t{0});
    // The setter fixes IntValue, where Make alone would narrow. The text is just 5 either way, so
    // it comes back as SByteValue.
    five->SetAsInt(5);
    object->Add("i", five);
    object->Add("d", 0.5);
    object->Add("s", "12");
    object->Add("ws", " padded ");
    auto odd = JSONData::Make(std::string_view("x"));
    // The length 5 is needed because the embedded NUL would otherwise end the string after its
    // first character.
    odd->SetValueText(std::string("a\0b\a\v", 5));
    object->Add("odd", odd);
    const NodeRef again = JSON::Parse(object.ToString());
    EXPECT_EQ(again["i"]->GetJsonType(), Tag::SByteValue);
    EXPECT_EQ(again["d"]->GetJsonType(), Tag::String);
    EXPECT_EQ(again["s"]->GetJsonType(), Tag::SByteValue);
    // The parser trims quoted values too, so outer spaces do not survive a round trip.
    EXPECT_EQ(again["ws"]->Value(), "padded");
    // The writer emits \0, \a and \v, but the parser has no such escapes and keeps the bare
    // letter, hence a0bav.
    EXPECT_EQ(again["odd"]->Value(), "a0bav");
}

// Random bytes and mutated documents: the parser either gives a tree or throws a JSONError.
TEST(JSONParseTest, ArbitraryInputNeverCrashes) {
    // The fixed seed gives the same inputs on every run, so a failing round can be repeated.
    std::mt19937 random(7);
    const std::string seed = R"({"a":[1,2,{"b":"c\u0041"}],"d":null,// x
"e":"\\"})";
    // Mostly brackets, quotes, escapes and number characters, so that insertions disturb the
    // structure instead of just adding plain text.
    const std::string alphabet = "{}[]\":,\\/ \n\tu0aZ9-.eE";
    for (int round = 0; round < 3000; ++round) {
        std::string input = seed;
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int k = 0; k < edits; ++k) {
            // The position may equal the size, which is valid for an insertion at the end; the
            // erase and overwrite cases therefore check it first.
            const auto at = random() % (input.size() + 1);
            switch (random() % 3) {
            case 0:
                input.insert(at, 1, alphabet[random() % alphabet.size()]);
                break;
            case 1:
                if (at < input.size()) input.erase(at, 1);
                break;
            default:
                if (at < input.size()) input[at] = static_cast<char>(random());
                break;
            }
        }
        // Writing the tree is tested as well as parsing. Any exception other than JSONError
        // escapes and fails the test.
        try {
            const NodeRef result = JSON::Parse(input);
            (void)result.ToString();
        } catch (const JSONError&) {
        }
    }
}

} // namespace
} // namespace Kestrum
