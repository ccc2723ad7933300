#include "shell/language/CSVReader.hpp"

#include "platform/log/Log.hpp"

#include <gtest/gtest.h>

namespace shell::language {
namespace {

using Fields = std::vector<std::string>;

TEST(CSVReaderTest, SplitsLinesIntoFields) {
    struct Case {
        const char* line;
        Fields fields;
    };
    const Case cases[] = {
        {"hello,Xin chào,Hello,Sawasdee", {"hello", "Xin chào", "Hello", "Sawasdee"}},
        {R"(k,"a, b",c)", {"k", "a, b", "c"}},
        {R"(k,"say ""hi""",c)", {"k", R"(say "hi")", "c"}},
        {R"(k,"""",c)", {"k", R"(")", "c"}},
        {R"(k,"",c)", {"k", "", "c"}},
        {"k,,c", {"k", "", "c"}},
        {",a", {"", "a"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"a", {"a"}},
        {"", {}},
        {" a , b ", {" a ", " b "}},
        // A quote anywhere else is text; a doubled one still reads as one.
        {R"(k,a"b,c)", {"k", R"(a"b)", "c"}},
        {R"(k,a""b,c)", {"k", R"(a"b)", "c"}},
        // Text after a closing quote belongs to the field.
        {R"(k,"ab"cd,e)", {"k", "abcd", "e"}},
        // An opening quote that is never closed is text, and the commas after it split.
        {R"(k,"ab,cd)", {"k", R"("ab)", "cd"}},
        {"k,\"", {"k", "\""}},
        {R"(k,"a""",c)", {"k", R"(a")", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CSVReader::SplitCsvLine(c.line), c.fields);
    }
}

TEST(CSVReaderTest, LinesEndAtLineFeedsWithOrWithoutCarriageReturns) {
    EXPECT_EQ(CSVReader::SplitCsvGrid("a,b\r\nc,d\n\ne\r\n"), (CSVReader::Grid{{"a", "b"}, {"c", "d"}, {}, {"e"}, {}}));
    // Only the return before a line feed ends a line; inside a quoted field it is text.
    EXPECT_EQ(CSVReader::SplitCsvGrid("k,\"a\rb\"\r\n"), (CSVReader::Grid{{"k", "a\rb"}, {}}));
}

TEST(CSVReaderTest, HostileTextsStayBounded) {
    const std::string wideLine(10'000, ',');
    EXPECT_EQ(CSVReader::SplitCsvLine(wideLine).size(), CSVReader::MaxFieldsPerLine);

    std::string manyLines;
    for (std::size_t i = 0; i < CSVReader::MaxLines + 10; ++i) {
        manyLines += "k,v\n";
    }
    platform::log::Capture log;
    EXPECT_EQ(CSVReader::SplitCsvGrid(manyLines).size(), CSVReader::MaxLines);
    EXPECT_TRUE(log.Contains("left out"));

    const std::string openQuotes(5'000, '"');
    const Fields fields = CSVReader::SplitCsvLine(openQuotes);
    ASSERT_EQ(fields.size(), 1U);
    EXPECT_EQ(fields[0], std::string(2'499, '"')) << "the first quote opens, the doubled ones inside are quotes";
}

} // namespace
} // namespace shell::language
