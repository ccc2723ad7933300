/*
 * Edits UTF-8 text through two byte offsets, caret_ and anchor_, which are equal when nothing is
 * selected. Insert, Backspace and Delete first remove any selection through EraseSelection. Single
 * steps and deletions use NextBoundary and PreviousBoundary, which need valid UTF-8; SetText and
 * Insert provide it by decoding their input and encoding it again.
 */
#include "platform/ui/EditBuffer.hpp"

#include "platform/engine/Utf8.hpp"
#include "platform/ui/Utf16.hpp"

namespace platform::ui {
namespace {

// Covers Unicode's blocks of combining marks. Joiners and variation selectors such as U+FE0F lie
// outside them and count as characters of their own.
bool IsCombining(char32_t codePoint) {
    return (codePoint >= 0x0300 && codePoint <= 0x036F) || (codePoint >= 0x1AB0 && codePoint <= 0x1AFF) ||
           (codePoint >= 0x1DC0 && codePoint <= 0x1DFF) || (codePoint >= 0x20D0 && codePoint <= 0x20FF) ||
           (codePoint >= 0xFE20 && codePoint <= 0xFE2F);
}

// The start of the code point that holds byte at (text must be valid UTF-8).
std::size_t CodePointStart(std::string_view text, std::size_t at) {
    // Continuation bytes have 10 as their top bits: in C3 A9, offset 1 steps back to 0.
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return at;
}

std::string Sanitized(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    engine::utf8::ForEach(text, [&clean](char32_t codePoint, std::size_t, std::size_t) {
        engine::utf8::Append(clean, codePoint);
    });
    return clean;
}

} // namespace

void EditBuffer::SetText(std::string_view text) {
    text_ = Sanitized(text);
    caret_ = anchor_ = text_.size();
}

std::string_view EditBuffer::selected() const {
    return std::string_view(text_).substr(selectionBegin(), selectionEnd() - selectionBegin());
}

void EditBuffer::MoveLeft(bool extend) {
    // A plain move with a selection only collapses it to its near edge, without a further step.
    if (hasSelection() && !extend) {
        caret_ = anchor_ = selectionBegin();
        return;
    }
    caret_ = PreviousBoundary(text_, caret_);
    if (!extend) {
        anchor_ = caret_;
    }
}

void EditBuffer::MoveRight(bool extend) {
    if (hasSelection() && !extend) {
        caret_ = anchor_ = selectionEnd();
        return;
    }
    caret_ = NextBoundary(text_, caret_);
    if (!extend) {
        anchor_ = caret_;
    }
}

void EditBuffer::MoveHome(bool extend) {
    caret_ = 0;
    if (!extend) {
        anchor_ = caret_;
    }
}

void EditBuffer::MoveEnd(bool extend) {
    caret_ = text_.size();
    if (!extend) {
        anchor_ = caret_;
    }
}

void EditBuffer::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void EditBuffer::PlaceCaret(std::size_t offset, bool extend) {
    if (offset >= text_.size()) {
        caret_ = text_.size();
    } else {
        // The boundary at or before offset.
        std::size_t boundary = 0;
        // Scans from the start of the text. For e, U+0301, x (four bytes), offset 2 gives 0 and
        // offset 3 gives 3.
        while (true) {
            const std::size_t next = NextBoundary(text_, boundary);
            if (next > offset || next == boundary) {
                break;
            }
            boundary = next;
        }
        caret_ = boundary;
    }
    if (!extend) {
        anchor_ = caret_;
    }
}

bool EditBuffer::Insert(std::string_view text, const Accepts& accepts, std::size_t limit) {
    bool changed = EraseSelection();
    // Counted after the selection is gone, so the replaced text frees its share of the limit.
    std::size_t units = utf16::Length(text_);
    // Accepted characters collect in this copy, so accepts sees them, while text_ stays unchanged
    // and the view in after remains valid.
    std::string before = text_.substr(0, caret_);
    const std::string_view after = std::string_view(text_).substr(caret_);
    const std::size_t start = before.size();
    engine::utf8::ForEach(text, [&](char32_t codePoint, std::size_t, std::size_t) {
        // Code points from U+10000 up take two UTF-16 units. With a limit of 5 and 4 in use, an
        // emoji is refused, yet a following "a" still fits, because the return skips just one code
        // point.
        const std::size_t cost = codePoint >= 0x10000 ? 2 : 1;
        if ((limit != 0 && units + cost > limit) || (accepts && !accepts(codePoint, before, after))) {
            return;
        }
        engine::utf8::Append(before, codePoint);
        units += cost;
    });
    if (before.size() > start) {
        const std::size_t added = before.size() - start;
        // Only the part of before past start is new, so that is what goes in at the caret.
        text_.insert(caret_, before, start, added);
        caret_ += added;
        anchor_ = caret_;
        changed = true;
    }
    return changed;
}

bool EditBuffer::Backspace() {
    if (EraseSelection()) {
        return true;
    }
    if (caret_ == 0) {
        return false;
    }
    // Takes the marks along with their letter: e followed by U+0301 loses all three bytes at once.
    const std::size_t start = PreviousBoundary(text_, caret_);
    text_.erase(start, caret_ - start);
    caret_ = anchor_ = start;
    return true;
}

bool EditBuffer::Delete() {
    if (EraseSelection()) {
        return true;
    }
    if (caret_ >= text_.size()) {
        return false;
    }
    const std::size_t end = NextBoundary(text_, caret_);
    text_.erase(caret_, end - caret_);
    anchor_ = caret_;
    return true;
}

bool EditBuffer::EraseSelection() {
    if (!hasSelection()) {
        return false;
    }
    const std::size_t begin = selectionBegin();
    text_.erase(begin, selectionEnd() - begin);
    caret_ = anchor_ = begin;
    return true;
}

std::size_t EditBuffer::NextBoundary(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return text.size();
    }
    // The first code point is taken whatever it is, so a mark with no letter before it still
    // counts as a character and the offset moves on.
    at += engine::utf8::DecodeAt(text, at).length;
    while (at < text.size()) {
        const auto next = engine::utf8::DecodeAt(text, at);
        if (!IsCombining(next.codePoint)) {
            break;
        }
        at += next.length;
    }
    return at;
}

std::size_t EditBuffer::PreviousBoundary(std::string_view text, std::size_t at) {
    if (at == 0 || text.empty()) {
        return 0;
    }
    // The byte before the offset belongs to the previous code point; from there the loop backs
    // over marks to their letter, or to the start of the text.
    at = CodePointStart(text, std::min(at, text.size()) - 1);
    while (at > 0 && IsCombining(engine::utf8::DecodeAt(text, at).codePoint)) {
        at = CodePointStart(text, at - 1);
    }
    return at;
}

std::size_t EditBuffer::CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at = NextBoundary(text, at)) {
        ++count;
    }
    return count;
}

} // namespace platform::ui
