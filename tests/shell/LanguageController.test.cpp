/*
 * Checks the way of a text from a CSV file to the screen: CSVReader::Load fills the table
 * listLanguage, and LanguageController::GetText picks a key's column by CPlayer::LANGUAGE. Table
 * and language are shared by the whole process, so the fixture sets both aside before a test and
 * puts them back after it. Two tests follow the listeners that SetLanguage calls, and the last one
 * reads the language file that ships with the program.
 */
#include "shell/language/LanguageController.hpp"

#include "platform/engine/Files.hpp"
#include "platform/engine/Utf8.hpp"
#include "platform/log/Log.hpp"
#include "shell/language/CSVReader.hpp"

#include <gtest/gtest.h>

#include <set>

namespace shell::language {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::Language;

// Every test starts with an empty table in Vietnamese and leaves the process as it was.
class LanguageTest : public ::testing::Test {
protected:
    // The exchange moves the table out and leaves an empty one, so rows loaded elsewhere can't win
    // over the rows of a test.
    void SetUp() override {
        savedTable_ = std::exchange(CSVReader::listLanguage, {});
        savedLanguage_ = std::exchange(CPlayer::LANGUAGE, Language::vi);
    }
    void TearDown() override {
        CSVReader::listLanguage = std::move(savedTable_);
        CPlayer::LANGUAGE = savedLanguage_;
    }

    // The key's text in each of the three languages.
    static std::vector<std::string> TextsOf(std::string_view key) {
        // The language is written directly, not through SetLanguage, so reading the three texts
        // calls no listener.
        std::vector<std::string> texts;
        for (Language language : {Language::vi, Language::en, Language::th}) {
            CPlayer::LANGUAGE = language;
            texts.push_back(LanguageController::GetText(key));
        }
        // Leaves Vietnamese, the fixture's start value, and not the language from before the call.
        // A test that wants another language has to set it after using this.
        CPlayer::LANGUAGE = Language::vi;
        return texts;
    }

private:
    decltype(CSVReader::listLanguage) savedTable_;
    Language savedLanguage_ = Language::vi;
};

using Texts = std::vector<std::string>;

TEST_F(LanguageTest, EveryLanguageColumnIsReadWhateverTheLineEnds) {
    for (const char* text :
         {"hello,Xin chào,Hello,Sawasdee\r\n", "hello,Xin chào,Hello,Sawasdee\n", "hello,Xin chào,Hello,Sawasdee"}) {
        // PrintToString shows the line ends as escapes; in the plain text the three cases would
        // look alike.
        SCOPED_TRACE(::testing::PrintToString(text));
        // Needed because the first row of a key wins: without it the second and third text would
        // be checked against the row of the first.
        CSVReader::listLanguage.clear();
        CSVReader::Load(text);
        EXPECT_EQ(TextsOf("hello"), (Texts{"Xin chào", "Hello", "Sawasdee"}));
    }
}

TEST_F(LanguageTest, QuotedCellsAndMissingOnes) {
    // A row may stop early. "greet" has two texts and "short" has one, and the languages left
    // without a cell read as empty, just as the blank cells of "blank" do.
    CSVReader::Load(
        "greet,\"a, b\",\"say \"\"hi\"\"\"\r\n"
        "short,Chỉ tiếng Việt\r\n"
        "blank,,,Thai only\r\n");
    EXPECT_EQ(TextsOf("greet"), (Texts{"a, b", "say \"hi\"", ""}));
    EXPECT_EQ(TextsOf("short"), (Texts{"Chỉ tiếng Việt", "", ""}));
    EXPECT_EQ(TextsOf("blank"), (Texts{"", "", "Thai only"}));
}

TEST_F(LanguageTest, FirstRowOfAKeyWins) {
    // The first row wins as a whole, so the empty Thai cell of "dup" isn't filled from a later
    // one. A second Load adds to the table and doesn't replace it, which is why "later" is found
    // beside "dup".
    CSVReader::Load("dup,một,one,\ndup,hai,two,\n");
    CSVReader::Load("dup,ba,three,\nlater,bốn,four,\n");
    EXPECT_EQ(TextsOf("dup"), (Texts{"một", "one", ""}));
    EXPECT_EQ(TextsOf("later"), (Texts{"bốn", "four", ""}));
}

TEST_F(LanguageTest, UnknownKeysAndLanguagesGiveEmptyTexts) {
    CSVReader::Load("hello,Xin chào,Hello,Sawasdee\n\n");
    EXPECT_EQ(LanguageController::GetText("bye"), "");
    EXPECT_EQ(LanguageController::GetText("Hello"), "") << "keys are case-sensitive";
    EXPECT_EQ(LanguageController::GetText(""), "") << "an empty line adds no row";
    // The row is still in the table, so the empty text comes from the language alone. 3 is just
    // past the last of the three columns and -1 just before the first, which tries both ends of
    // the range.
    CPlayer::LANGUAGE = static_cast<Language>(3);
    EXPECT_EQ(LanguageController::GetText("hello"), "");
    CPlayer::LANGUAGE = static_cast<Language>(-1);
    EXPECT_EQ(LanguageController::GetText("hello"), "");
}

TEST_F(LanguageTest, TheEmptyKeyIsAKeyLikeAnyOther) {
    // Unlike an empty line, a line that starts with a comma has a first field, an empty one, and
    // that field is its key.
    CSVReader::Load(",Không có khoá,No key,\n");
    EXPECT_EQ(LanguageController::GetText(""), "Không có khoá");
}

TEST_F(LanguageTest, ByteOrderMarkIsNotPartOfTheFirstKey) {
    // The last hex escape ends at the "h", which is no hex digit. A key starting with a letter
    // from a to f would be drawn into the escape.
    CSVReader::Load("\xEF\xBB\xBFhello,Xin chào,Hello,\n");
    EXPECT_EQ(LanguageController::GetText("hello"), "Xin chào");
}

TEST_F(LanguageTest, OversizedTextIsRefused) {
    std::string text = "hello,Xin chào,Hello,\n";
    // One byte above the limit, with a good row in front. The empty table shows that the text is
    // refused whole and not cut to size.
    text.resize(CSVReader::MaxTextBytes + 1, ' ');
    platform::log::Capture log;
    CSVReader::Load(text);
    EXPECT_TRUE(CSVReader::listLanguage.empty());
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(LanguageTest, VietnameseTextsRoundTripThroughQuoting) {
    const Texts texts = {"Chúc mừng người chơi <color=yellow>{0}</color>, nổ hũ!", "Bạn có thực sự muốn thoát?",
                         "\"Tiên cá\" vàng, Phượng hoàng", "Đổi thưởng\tthành công ✓"};
    // Builds the line as a CSV writer would: each text in quotes, each quote inside it doubled.
    // Going byte by byte is enough, since the byte of a quote never occurs inside a longer UTF-8
    // character.
    std::string line = "key";
    for (const auto& text : texts) {
        std::string quoted;
        for (char c : text) {
            quoted += c == '"' ? "\"\"" : std::string(1, c);
        }
        line += ",\"" + quoted + "\"";
    }
    CSVReader::Load(line + "\r\n");
    EXPECT_EQ(TextsOf("key"), (Texts{texts[0], texts[1], texts[2]}));
    // The fourth text belongs to no language, so TextsOf can't show it; the table keeps every cell
    // after the key.
    EXPECT_EQ(CSVReader::listLanguage.at("key"), texts);
}

TEST_F(LanguageTest, ListenersHearOfALanguageChange) {
    CSVReader::Load("hello,Xin chào,Hello,Sawasdee\n");
    std::vector<std::string> heard;
    // The listener asks for a text while it is being called, so what it records also shows that
    // the new language is already in force by then.
    auto subscription = LanguageController::Subscribe([&] { heard.push_back(LanguageController::GetText("hello")); });

    LanguageController::SetLanguage(Language::en);
    LanguageController::SetLanguage(Language::en);
    EXPECT_EQ(heard, (std::vector<std::string>{"Hello"})) << "only a change is told";
    EXPECT_EQ(CPlayer::LANGUAGE, Language::en);

    auto moved = std::move(subscription);
    LanguageController::SetLanguage(Language::th);
    EXPECT_EQ(heard, (std::vector<std::string>{"Hello", "Sawasdee"})) << "a moved subscription still listens";

    // Assigning an empty subscription ends the one held before.
    moved = LanguageController::Subscription();
    LanguageController::SetLanguage(Language::vi);
    EXPECT_EQ(heard.size(), 2U) << "an ended subscription is not called";
}

TEST_F(LanguageTest, ListenerMayEndOtherSubscriptionsWhileCalled) {
    std::vector<int> calls;
    // Both are declared ahead of the first listener because it changes them while it runs.
    std::optional<LanguageController::Subscription> second;
    std::optional<LanguageController::Subscription> late;
    auto first = LanguageController::Subscribe([&] {
        calls.push_back(1);
        second.reset();
        // Keeps the second change from subscribing once more, so the 3 appears once in the final
        // list.
        if (!late) {
            late = LanguageController::Subscribe([&] { calls.push_back(3); });
        }
    });
    second = LanguageController::Subscribe([&] { calls.push_back(2); });
    // A subscription without a function is allowed, and both changes below have to pass over it.
    auto empty = LanguageController::Subscribe({});

    LanguageController::SetLanguage(Language::en);
    EXPECT_EQ(calls, (std::vector<int>{1})) << "the ended one is skipped, the new one waits for the next change";
    LanguageController::SetLanguage(Language::vi);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST_F(LanguageTest, ShippedTableHasEveryColumnAndUniqueKeys) {
    const auto file =
        platform::engine::files::ReadWhole(ROZIZ_ASSETS_DIR "/language/language.csv", CSVReader::MaxTextBytes);
    ASSERT_TRUE(file.bytes) << file.error;
    std::set<std::string> keys;
    // The rows are split directly because Load drops a repeated key silently; a duplicate can be
    // seen only here. Rows without fields are passed over, such as the one after a final line
    // feed.
    for (const auto& fields : CSVReader::SplitCsvGrid(*file.bytes)) {
        if (fields.empty()) {
            continue;
        }
        SCOPED_TRACE(fields.front());
        // Stops the test on a short row, since fields[1] is read further down.
        ASSERT_EQ(fields.size(), 4U) << "key, vi, en, th";
        EXPECT_TRUE(keys.insert(fields.front()).second) << "a key appears once";
        EXPECT_FALSE(fields[1].empty()) << "every key has its Vietnamese text";
        for (const auto& field : fields) {
            platform::engine::utf8::ForEach(field, [](char32_t codePoint, std::size_t, std::size_t) {
                EXPECT_NE(codePoint, platform::engine::utf8::Replacement) << "valid UTF-8";
            });
        }
    }
    EXPECT_FALSE(keys.empty());

    CSVReader::Load(*file.bytes);
    // The Thai column may be blank, as in three of these four keys.
    EXPECT_EQ(TextsOf("room_tycoon"), (Texts{"Đại gia", "Tycoon", ""}));
    EXPECT_EQ(TextsOf("hand_royal_flush"), (Texts{"Thùng phá sảnh át", "Royal flush", ""}));
    EXPECT_EQ(TextsOf("map_arctic"), (Texts{"Arctic", "Arctic", "Arctic"}));
    EXPECT_EQ(TextsOf("dice_big"), (Texts{"TÀI", "BIG", ""}));
}

} // namespace
} // namespace shell::language
