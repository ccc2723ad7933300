#pragma once

#include "platform/engine/Drawable.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/EditBuffer.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiEvent.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::ui {

// A one-line text box. A press on it takes the keyboard focus and selects everything; a press
// while it has the focus puts the caret there. Typed and pasted text replaces the selection,
// character by character as the content type allows (standard: anything but control
// characters; integer: digits and a leading minus; alphanumeric: ASCII letters and digits;
// password: standard, shown as asterisks and never copied out) and while the text stays within
// characterLimit UTF-16 units (0: no limit); characters over the limit are refused. Editing keys:
// Backspace, Delete, Left, Right, Home, End (Shift extends the selection), Ctrl+A, C, X, V, and
// Enter, which submits and gives up the focus. Text being composed by an input method shows at
// the caret until it is committed.
//
// The text shows in textComponent (rich text off), the placeholder only while the text is
// empty. While it has the focus it draws the selection and a blinking caret and keeps the caret
// in view; its drawing clips to the text component's rect (put its background image before it
// on the object). onValueChanged tells every change of the text, onSubmit the text at Enter,
// onEndEdit the text when the focus goes. While it has the focus the backend's text input is on
// (StartTextInput with the text's area on the screen), so the window sends typed text and the
// input method's composition. Main thread only.
class InputField : public Selectable, public KeyboardHandler, public engine::Drawable {
public:
    enum class ContentType : std::uint8_t { Standard, IntegerNumber, Alphanumeric, Password };

    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onSubmit;
    UiEvent<std::string> onEndEdit;

    [[nodiscard]] const std::string& text() const { return buffer_.text(); }
    // Filtered by the content type and cut to the limit.
    void SetText(std::string_view text) { Assign(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

    [[nodiscard]] int characterLimit() const { return characterLimit_; }
    // Negative counts as 0 (no limit).
    void SetCharacterLimit(int limit);
    [[nodiscard]] ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    [[nodiscard]] char asteriskChar() const { return asteriskChar_; }
    void SetAsteriskChar(char mask);

    [[nodiscard]] Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    [[nodiscard]] Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    [[nodiscard]] Color caretColor() const { return caretColor_; }
    void SetCaretColor(const Color& color) { caretColor_ = color; }
    [[nodiscard]] Color selectionColor() const { return selectionColor_; }
    void SetSelectionColor(const Color& color) { selectionColor_ = color; }

    [[nodiscard]] bool isFocused() const { return isSelected(); }
    // Byte offsets into text().
    [[nodiscard]] std::size_t caretPosition() const { return buffer_.caret(); }
    [[nodiscard]] std::size_t selectionAnchor() const { return buffer_.anchor(); }
    // What the text component shows (masked, with the composition).
    [[nodiscard]] const std::string& shownText() const { return shown_; }

    // Takes the focus as a press does.
    void ActivateInputField() { Select(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyDown(const engine::InputEvent& event) override;
    void OnTextInput(std::string_view text) override;
    void OnTextComposition(std::string_view text) override;
    void OnCloned(const engine::CloneMap& copies) override;

    void Draw(engine::DrawContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Assign(std::string_view text, bool notify);
    void Edited(bool changed);
    void Insert(std::string_view text);
    void Refresh();
    // The shown-text byte offset of a text byte offset.
    [[nodiscard]] std::size_t ShownOffset(std::size_t offset) const;
    [[nodiscard]] std::size_t TextOffset(std::size_t shownOffset) const;
    [[nodiscard]] EditBuffer::Accepts Rule() const;
    [[nodiscard]] bool CaretShown() const;
    // The box around the shown text in screen pixels: where the input method shows.
    [[nodiscard]] Rect ScreenArea() const;

    EditBuffer buffer_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    char asteriskChar_ = '*';
    engine::Handle<Text> textComponent_;
    engine::Handle<Graphic> placeholder_;
    Color caretColor_{0.2f, 0.2f, 0.2f, 1};
    Color selectionColor_{0.66f, 0.81f, 1.0f, 0.75f};
    std::string composition_;
    std::string shown_;
    float shift_ = 0.0f;
    double blinkStart_ = 0.0;
};

} // namespace platform::ui
