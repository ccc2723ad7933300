/*
 * Tests the text editing model without any widget: the caret, the selection, deletion, the length
 * limit and the repair of invalid UTF-8. Caret positions are byte offsets, movement and deletion
 * go by whole visible characters, and the limit counts UTF-16 units, so the tests use text in
 * which these three differ.
 */
#include "platform/ui/EditBuffer.hpp"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

// Accepts every character, so only the length limit can refuse one.
const EditBuffer::Accepts Anything = [](char32_t, std::string_view, std::string_view) { return true; };

TEST(EditBufferTest, CaretMovesAndDeletesWholeVietnameseCharactersPrecomposedOrNot) {
    // "Việt" precomposed, then "e" + combining circumflex + combining dot below.
    EditBuffer buffer;
    // The last letter is three code points but counts as one character, and one Backspace removes
    // all of it.
    buffer.SetText("Việt ve\u0302\u0323");
    EXPECT_EQ(EditBuffer::CharacterCount(buffer.text()), 7u);
    buffer.Backspace();
    EXPECT_EQ(buffer.text(), "Việt v");
    for (int i = 0; i < 4; ++i) {
        buffer.MoveLeft(false);
    }
    EXPECT_EQ(buffer.caret(), std::string("Vi").size());
    buffer.Delete();
    EXPECT_EQ(buffer.text(), "Vit v");
    // A limit of 0 means no limit.
    buffer.Insert("ệ", Anything, 0);
    EXPECT_EQ(buffer.text(), "Việt v");
    EXPECT_EQ(buffer.caret(), std::string("Việ").size());
}

TEST(EditBufferTest, SelectionIsReplacedByTypingAndTheCaretNeverSplitsACodePoint) {
    EditBuffer buffer;
    buffer.SetText("đồng hồ");
    buffer.MoveHome(false);
    buffer.MoveRight(true);
    buffer.MoveRight(true);
    EXPECT_EQ(buffer.selected(), "đồ");
    buffer.Insert("Đ", Anything, 0);
    EXPECT_EQ(buffer.text(), "Đng hồ");
    // A byte offset inside "Đ" snaps back to its start.
    buffer.PlaceCaret(1, false);
    EXPECT_EQ(buffer.caret(), 0u);
    buffer.SelectAll();
    EXPECT_TRUE(buffer.Backspace());
    EXPECT_EQ(buffer.text(), "");
    EXPECT_FALSE(buffer.Backspace());
}

TEST(EditBufferTest, CharactersOverTheLimitInUtf16UnitsAreRefused) {
    EditBuffer buffer;
    // Insertion keeps what fits: the first six units go in and the rest is refused.
    buffer.Insert("Nguyễn Văn", Anything, 6);
    EXPECT_EQ(buffer.text(), "Nguyễn");
    EXPECT_FALSE(buffer.Insert("x", Anything, 6));
    buffer.SetText("abc");
    buffer.Insert("🐟", Anything, 4);  // two units: 3 + 2 > 4
    EXPECT_EQ(buffer.text(), "abc");
    // "d" fills the fourth unit, so the fish no longer fits.
    buffer.Insert("d🐟", Anything, 4);
    EXPECT_EQ(buffer.text(), "abcd");
}

TEST(EditBufferTest, TextFromOutsideHasInvalidBytesReplaced) {
    EditBuffer buffer;
    // A lead byte with nothing after it becomes U+FFFD, which is then deleted as one character.
    buffer.SetText("a\xC3");
    EXPECT_EQ(buffer.text(), "a\xEF\xBF\xBD");
    buffer.Backspace();
    EXPECT_EQ(buffer.text(), "a");
}

} // namespace
} // namespace platform::ui
