/*
 * Types, selects, pastes and composes text in an input field through the driver and checks the
 * text, the label that shows it and the events sent. The fixture builds the field with its label
 * and placeholder and records value changes, ends of editing and submits in three separate lists.
 * Much of the text is Vietnamese, where many characters take several bytes in UTF-8, so code that
 * counts or cuts bytes as characters fails here. The field's own text and the label's text are
 * compared separately, because passwords and compositions make them differ.
 */
#include "platform/ui/InputField.hpp"

#include "UiTest.hpp"
#include "platform/ui/Clipboard.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace platform::ui::testing {
namespace {

using engine::Key;

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() : canvas(MakeCanvas()) {
        auto& object = Node(canvas, "userName", {0, 0}, {640, 90});
        object.AddComponent<Image>();
        field = &object.AddComponent<InputField>();
        label = &Node(object, "Text", {0, 0}, {600, 60}).AddComponent<ui::Text>();
        label->SetFontSize(20);
        // A long line runs on instead of wrapping, which the scrolling test depends on.
        label->SetHorizontalOverflow(ui::Text::HorizontalOverflow::Overflow);
        placeholder = &Node(object, "Placeholder", {0, 0}, {600, 60}).AddComponent<ui::Text>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        // The listeners capture the fixture and append to its lists, so a missing or repeated
        // notification shows up as a wrong list.
        field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        field->onSubmit.AddListener([this](const std::string& text) { submitted.push_back(text); });
    }

    engine::GameObject& canvas;
    InputField* field = nullptr;
    ui::Text* label = nullptr;
    ui::Text* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, TypingVietnameseWithTheCaretEditsWholeCharacters) {
    EXPECT_TRUE(placeholder->enabled());
    driver.Type("Canvas/userName", "Nguyễn Văn");
    EXPECT_EQ(field->text(), "Nguyễn Văn");
    EXPECT_FALSE(placeholder->enabled());
    driver.PressKey(Key::Home);
    for (int i = 0; i < 6; ++i) {
        // Six steps pass "Nguyễn", six characters but eight bytes; moving by bytes would stop
        // inside the word.
        driver.PressKey(Key::Right);
    }
    driver.PressKey(Key::Backspace); // the "n" before the caret
    EXPECT_EQ(field->text(), "Nguyễ Văn");
    driver.PressKey(Key::Left);
    // With shift the step to the left extends a selection. The caret was between "y" and "ễ", so
    // "y" is now selected.
    driver.PressKey(Key::Left, false, true);
    // Removes the selected "y", not the "ễ" that follows it.
    driver.PressKey(Key::Delete);
    EXPECT_EQ(field->text(), "Nguễ Văn");
    driver.PressKey(Key::End);
    // The field already has the focus, so its text isn't selected again and the typing is added at
    // the caret.
    driver.Type("Canvas/userName", " A");
    EXPECT_EQ(field->text(), "Nguễ Văn A");
    // The caret position is a byte offset: 13 here, for 10 characters.
    EXPECT_EQ(field->caretPosition(), field->text().size());
    EXPECT_EQ(label->text(), "Nguễ Văn A");
    EXPECT_EQ(changes.back(), "Nguễ Văn A");

    // A click elsewhere ends the editing.
    Node(canvas, "elsewhere", {0, 300}, {100, 100}).AddComponent<Image>();
    driver.Click("Canvas/elsewhere");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Nguễ Văn A"}));
}

// The window takes typed text only while a field has the focus, its input method by the text.
TEST_F(InputFieldTest, TextInputIsOnWhileTheFieldHasTheFocus) {
    EXPECT_FALSE(driver.backend().textInput().has_value());
    driver.Click("Canvas/userName");
    ASSERT_TRUE(driver.backend().textInput().has_value());
    // The area is the label's rect in screen pixels, 600 x 60 around {960, 540}, not the larger
    // 640 x 90 rect of the field.
    const engine::Rect area = *driver.backend().textInput();
    EXPECT_FLOAT_EQ(area.x, 960 - 300);
    EXPECT_FLOAT_EQ(area.y, 540 - 30);
    EXPECT_FLOAT_EQ(area.width, 600);
    EXPECT_FLOAT_EQ(area.height, 60);
    driver.PressKey(Key::Enter);
    EXPECT_FALSE(driver.backend().textInput().has_value());

    // Hidden while it has the focus: the focus and the text input go with it.
    driver.Click("Canvas/userName");
    field->gameObject().SetActive(false);
    EXPECT_FALSE(driver.backend().textInput().has_value());
    field->gameObject().SetActive(true);
    // Showing the object again doesn't give the focus back.
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, FocusSelectsAllSoTypingReplacesAndEnterSubmits) {
    field->SetText("cũ");
    // Typing into a field without the focus focuses it first, which selects "cũ", and the first
    // character replaces it.
    driver.Type("Canvas/userName", "mới");
    EXPECT_EQ(field->text(), "mới");
    driver.PressKey(Key::Enter);
    EXPECT_EQ(submitted, (std::vector<std::string>{"mới"}));
    // Enter both submits and ends the editing, so each list gets one entry.
    EXPECT_EQ(ended, (std::vector<std::string>{"mới"}));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, ContentTypesAndTheLimitRefuseCharacters) {
    // A limit of 0 means none, and limits count characters, not bytes: "mật " is four characters
    // in six bytes. A minus sign is kept only at the start of an integer, and Alphanumeric takes
    // only unaccented letters and digits, so "Đức" leaves just "c".
    const struct {
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string kept;
    } cases[] = {
        {InputField::ContentType::Standard, 6, "abcdefgh", "abcdef"},
        {InputField::ContentType::Standard, 0, "dòng\nmới\t!", "dòngmới!"},
        {InputField::ContentType::IntegerNumber, 0, "-12-3a4", "-1234"},
        {InputField::ContentType::IntegerNumber, 3, "99999", "999"},
        {InputField::ContentType::Alphanumeric, 0, "user_01 Đức", "user01c"},
        {InputField::ContentType::Password, 4, "mật khẩu", "mật "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied first, so that nothing kept from the case before mixes with the new text.
        field->SetText("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        driver.Type("Canvas/userName", c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST_F(InputFieldTest, ANewContentTypeOrLimitFiltersTheTextAlreadyThere) {
    field->SetText("ab12cd345");
    field->SetContentType(InputField::ContentType::IntegerNumber);
    EXPECT_EQ(field->text(), "12345");
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "12");
    // SetText notifies like typing does, and each filtering that changes the text sends one more
    // notification with the result.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab12cd345", "12345", "12"}));
}

TEST_F(InputFieldTest, APasswordShowsMasksAndIsNeverCopiedOut) {
    field->SetContentType(InputField::ContentType::Password);
    driver.Type("Canvas/userName", "bí mật");
    // One mask per character: "bí mật" has six characters in nine bytes.
    EXPECT_EQ(label->text(), "******");
    // Known text in the clipboard shows whether copy or cut wrote anything.
    driver.ui().clipboard().SetText("trước");
    driver.PressKey(Key::A, true);
    driver.PressKey(Key::C, true);
    driver.PressKey(Key::X, true);
    EXPECT_EQ(driver.ui().clipboard().Text(), "trước");
    // A refused cut must leave the text as well; deleting it without copying would lose it.
    EXPECT_EQ(field->text(), "bí mật");
    // Everything is still selected: pasting replaces it.
    driver.PressKey(Key::V, true);
    EXPECT_EQ(field->text(), "trước");
    EXPECT_EQ(label->text(), "*****");
}

TEST_F(InputFieldTest, CompositionShowsAtTheCaretUntilCommitted) {
    driver.Type("Canvas/userName", "ab");
    engine::InputEvent composing;
    composing.kind = engine::InputEvent::Kind::TextEditing;
    composing.text = "ư";
    driver.backend().Push(composing);
    driver.Frames(1);
    EXPECT_EQ(label->text(), "abư");
    // The composition is only shown; the field's text stays as it was until the commit.
    EXPECT_EQ(field->text(), "ab");
    driver.Type("Canvas/userName", "ừ");
    // The committed character takes the place of the composed one, so the label doesn't read
    // "abưừ".
    EXPECT_EQ(label->text(), "abừ");
}

TEST_F(InputFieldTest, LongTextScrollsSoTheCaretStaysInView) {
    driver.Type("Canvas/userName", std::string(100, 'x'));
    driver.Frames(1);
    // 100 glyphs of 10 in a 600-wide label: the caret sits at the right edge.
    const auto caret = label->CaretAt(label->text().size());
    // Positions are measured from the label's centre, so the right edge is 600 / 2. Unscrolled,
    // 1000 units of text would put the caret beyond it.
    EXPECT_NEAR(caret.x, 300, 1e-3f);
    const auto& frame = driver.Frame();
    bool clipped = false;
    // The part scrolled out of the label has to be cut off, so the frame must contain a clip
    // command.
    for (const auto& command : frame.Commands()) {
        clipped = clipped || command.kind == engine::DrawKind::PushClip;
    }
    EXPECT_TRUE(clipped);
}

} // namespace
} // namespace platform::ui::testing
