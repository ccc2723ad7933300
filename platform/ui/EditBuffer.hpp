#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform::ui {

// The text of an input field and where its caret and selection are, edited one character at
// a time, where a character is a code point together with the combining marks that follow it
// (a decomposed Vietnamese letter moves and deletes as one). The caret and the selection's
// anchor are byte offsets that always fall between characters, so no edit splits a character;
// text set from outside has its invalid UTF-8 replaced by U+FFFD. Value type.
class EditBuffer {
public:
    // Whether a code point may go in between the text before it (what was accepted so far
    // included) and the text after it.
    using Accepts = std::function<bool(char32_t codePoint, std::string_view before, std::string_view after)>;

    [[nodiscard]] const std::string& text() const { return text_; }
    // Caret at the end, nothing selected.
    void SetText(std::string_view text);

    [[nodiscard]] std::size_t caret() const { return caret_; }
    [[nodiscard]] std::size_t anchor() const { return anchor_; }
    [[nodiscard]] bool hasSelection() const { return caret_ != anchor_; }
    [[nodiscard]] std::size_t selectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
    [[nodiscard]] std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    [[nodiscard]] std::string_view selected() const;

    // extend: grow or shrink the selection instead of dropping it.
    void MoveLeft(bool extend);
    void MoveRight(bool extend);
    void MoveHome(bool extend);
    void MoveEnd(bool extend);
    void SelectAll();
    // To the character boundary at or before offset.
    void PlaceCaret(std::size_t offset, bool extend);

    // Replaces the selection by as much of text as accepts takes, code point by code point, while
    // the result stays within limit UTF-16 units (0: no limit); characters over the limit are
    // refused. Returns whether the text changed.
    bool Insert(std::string_view text, const Accepts& accepts, std::size_t limit);
    // Delete the selection, else the character before (Backspace) or after (Delete) the caret.
    bool Backspace();
    bool Delete();

    // Boundaries between characters.
    [[nodiscard]] static std::size_t NextBoundary(std::string_view text, std::size_t at);
    [[nodiscard]] static std::size_t PreviousBoundary(std::string_view text, std::size_t at);
    [[nodiscard]] static std::size_t CharacterCount(std::string_view text);

private:
    bool EraseSelection();

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

} // namespace platform::ui
